/*
 * Runs procedures, each with a Context of its own, and settles who reports their failures. `start`
 * puts `call` on a desktop thread, `call` works inside `attempt`, and `attempt` hands failures to
 * the error manager in force. The mutex guards the shared fields; the host's managers are held for
 * the whole process.
 */
#include "dictionary/session.h"

#include "dictionary/context.h"
#include "runtime/settings.h"
#include "runtime/window.h"

#include <atomic>

namespace plov {
namespace {

std::atomic<ErrorClass*> hostErrors;
std::atomic<INIClass*> hostSettings;

} // namespace

Session::Session(Platform lent) : platform{std::move(lent)} {
    std::vector<Text> missing;
    if (!platform.connect) missing.emplace_back("connect");
    if (!platform.nameOrder) missing.emplace_back("nameOrder");
    if (!platform.now) missing.emplace_back("now");
    if (!missing.empty()) throw Failure{"A la plataforma le faltan partes: " + join(missing, ", ")};
}

void Session::call(const Procedure& procedure) {
    attempt(platform.desktop, "PLOV", [&] {
        const auto run = std::make_unique<Context>(*this, lastUsed());
        procedure(*run);
        const std::lock_guard lock{mutex_};
        // Reached only when the procedure returns, so one that throws leaves the stored fields
        // unchanged; of several running at once, the last to end wins. Only the SharedFields part
        // of the context is copied.
        lastUsed_ = *run;
    });
}

SharedFields Session::lastUsed() {
    const std::lock_guard lock{mutex_};
    return lastUsed_;
}

void Session::start(Procedure procedure) {
    // Counted before the thread starts, so that `running` covers it at once; the catch takes it
    // back when starting fails.
    ++running_;
    try {
        // The thread uses `this`, so the session must outlive it.
        platform.desktop.start([this, procedure = std::move(procedure)] {
            call(procedure);
            --running_;
        });
    } catch (...) {
        --running_;
        throw;
    }
}

void ErrorClass::stop(Desktop& desktop, const Text& procedure, const Failure& failure) {
    if (!failure.clipboard.empty()) desktop.copyToClipboard(failure.clipboard);
    message(desktop, failure.what(), failure.caption.value_or(procedure), Icon::Stop);
}

void KAVEL::INIT(ErrorClass* errors, INIClass* settings) {
    // A null argument changes nothing, so a manager given earlier stays in force. The pointers are
    // not owned and must outlive their use.
    if (errors != nullptr) hostErrors = errors;
    if (settings != nullptr) hostSettings = settings;
}

ErrorClass& KAVEL::errorManager() {
    static ErrorClass own;
    return hostErrors != nullptr ? *hostErrors : own;
}

INIClass& KAVEL::settingsManager() {
    static INIClass own{"PLOV.INI"};
    return hostSettings != nullptr ? *hostSettings : own;
}

bool attempt(Desktop& desktop, const Text& procedure, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Cancelled&) {
        // The user asked for it, and needs no message.
    } catch (const Failure& failure) {
        KAVEL::errorManager().stop(desktop, procedure, failure);
    } catch (const std::exception& fault) {
        KAVEL::errorManager().stop(desktop, procedure, Failure{concat("Error interno: ", fault.what())});
    }
    return false;
}

} // namespace plov
