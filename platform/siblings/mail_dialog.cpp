/*
 * Asks for recipients and mails a report to them as a PDF. The button's handler splits the typed
 * text, then runs `send` inside `attempt`; `send` gathers the server settings, writes the PDF to a
 * temporary folder and hands both to the mailer. The window closes only after a successful
 * attempt, so otherwise the typed addresses remain for another try.
 */
#include "siblings/tornis.h"

#include "runtime/mail.h"
#include "runtime/page.h"
#include "runtime/settings.h"

#include <cstdlib>

namespace plov::TORNIS {
namespace {

Text setting(TextView entry) {
    return KAVEL::settingsManager().TryFetch("Correo", entry);
}

Text requiredSetting(const Text& entry) {
    Text value = setting(entry);
    if (value.empty())
        throw Failure{"No se puede enviar el correo: falta " + entry + " en la sección [Correo] de la configuración"};
    return value;
}

MailServer configuredServer(const Context& run) {
    // Comes from the environment, unlike the other values, which are in the [Correo] section. The
    // pointer is null when the variable is not set, and the password is then blank.
    const char* password = std::getenv("PLOV_SMTP_PASSWORD");
    const Text certificate = setting("Certificado");
    return {.address = requiredSetting("Servidor"),
            .user = setting("Usuario"),
            .password = password != nullptr ? password : "",
            .certificateFile = certificate.empty() ? "" : run.path(certificate).string()};
}

// Semicolons count as commas and blank pieces are dropped: "x; y,,z" gives x, y and z.
std::vector<Text> recipientsIn(TextView typed) {
    std::vector<Text> recipients;
    for (const Text& address : split(replaceAll(typed, ";", ","), ','))
        if (!isBlank(address)) recipients.push_back(trim(address));
    return recipients;
}

void send(const Context& run, const std::vector<Text>& recipients, const Printer::Job& report) {
    // The required settings are read before the PDF is written, so a missing one stops the work
    // early.
    const MailServer server = configuredServer(run);
    // Must live until the mailer has finished, since the attachment lies in it.
    const TemporaryFolder folder;
    const Mail mail{.sender = requiredSetting("Remitente"),
                    .recipients = recipients,
                    .subject = report.title,
                    .body = "Se adjunta el informe " + report.title + ".\r\n\r\n" + run.GLO.EMPRESA + "\r\n",
                    .attachment = folder.path() / "informe.pdf"};
    run.platform.printer.writePdf(report, mail.attachment);
    run.platform.mailer.send(server, mail);
}

} // namespace

void O_ENVIARMAIL(Context& run, const Text& title, const std::vector<Path>& pages) {
    Text typed;
    Window window{run.desktop, "Enviar por correo"};
    window.setGuide("informes");
    const auto sendPressed = [&] {
        const std::vector<Text> recipients = recipientsIn(typed);
        if (recipients.empty())
            run.message("Indique el destinatario", "Atencion");
        else if (attempt(run.desktop, run.ZUL.PROCESO, [&] { send(run, recipients, {trim(title), pages}); }))
            return window.close();
        // Reached after a missing recipient or a failed attempt; puts the user back in the entry.
        window.select("DESTINATARIO");
    };
    window.add(
        {{prompt("&Destinatario:"), entry("DESTINATARIO", "@s", typed)},
         {prompt("El informe se envía como PDF. Separe varias direcciones con comas.")},
         buttonBar({button("?Enviar", "&Enviar", sendPressed).asDefault(), closeButton("?Cancel", "Cancelar")})});
    window.show();
}

} // namespace plov::TORNIS
