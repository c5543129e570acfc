#pragma once

#include "runtime/mail.h"

namespace plov {

/// Sends over SMTP. TLS is used when the server offers it, is required for logging in, and is always verified.
std::unique_ptr<Mailer> makeMailer();

} // namespace plov
