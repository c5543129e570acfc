#pragma once

#include "dictionary/shared_fields.h"
#include "runtime/database.h"
#include "runtime/desktop.h"
#include "runtime/name_order.h"

#include <atomic>
#include <mutex>

namespace plov {

class Context;
class INIClass;
class Mailer;
class Office;
class Printer;

/// What the host lends to the module. It outlives every window. Its functions must all be given; a folder left blank is
/// the program's current one, the documents folder the work folder.
struct Platform {
    Desktop& desktop;
    Printer& printer;
    Office& office;
    Mailer& mailer;
    std::function<std::unique_ptr<Database>()> connect;    ///< a new connection for each thread
    std::function<std::unique_ptr<NameOrder>()> nameOrder; ///< for each thread; the one that the databases use
    std::function<Moment()> now = localNow;
    Path workFolder;      ///< relative paths lie under it
    Path documentsFolder; ///< where files for the user are first offered
    Path dataFolder;      ///< the process logs
};

using Procedure = std::function<void(Context&)>;

/// One user's work with the module: the platform, and the shared fields as the window closed last left them.
class Session {
public:
    /// Refuses a platform that lacks one of its functions, naming those missing, so that a host learns of it here and
    /// not at the first call.
    explicit Session(Platform lent);

    /// Runs a procedure on this thread with a connection and a copy of the shared fields of its own, and takes the
    /// fields back when it ends. A failure ends in a stop message.
    void call(const Procedure& procedure);

    /// `call`, on a thread of its own.
    void start(Procedure procedure);

    /// The procedures started that have not ended yet: each of them has a window open, or is about to.
    int running() const { return running_; }

    SharedFields lastUsed();

    const Platform platform;

private:
    std::mutex mutex_;
    SharedFields lastUsed_;
    std::atomic<int> running_ = 0;
};

/// The error manager: tells the user of a failure. A host may hand PLOV::INIT one that does more.
class ErrorClass {
public:
    virtual ~ErrorClass() = default;
    virtual void stop(Desktop& desktop, const Text& procedure, const Failure& failure);
};

namespace KAVEL {

/// Puts the managers in force; a null one leaves the module's own.
void INIT(ErrorClass* errors, INIClass* settings);

ErrorClass& errorManager();
INIClass& settingsManager();

} // namespace KAVEL

/// Runs `work`, and shows what it throws as a stop message of `procedure`. False when it failed or was cancelled.
bool attempt(Desktop& desktop, const Text& procedure, const std::function<void()>& work);

} // namespace plov
