#pragma once

#include "runtime/files.h"

namespace plov {

struct MailServer {
    Text address; ///< smtp://host:port or smtps://host:port
    Text user;
    Text password;
    Text certificateFile; ///< an authority to trust instead of the system's; may be blank
};

struct Mail {
    Text sender;
    std::vector<Text> recipients;
    Text subject;
    Text body;
    Path attachment; ///< a PDF
};

/// Safe across threads. Throws a Failure unless the server took the mail for every recipient.
class Mailer {
public:
    virtual ~Mailer() = default;
    virtual void send(const MailServer& server, const Mail& mail) = 0;
};

} // namespace plov
