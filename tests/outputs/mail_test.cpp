/*
 * Plays scripted users of the mail dialog against a small SMTP server that runs as a separate
 * Python program. The server prints its port first, and use() puts it into the settings under
 * Correo. Then mail() writes two pages and runs the dialog over them. What was sent is read back
 * from the folder that the server was given, and refusals are read from the outcome of the run.
 */
#include "outputs/tool.h"
#include "runtime/page.h"
#include "runtime/settings.h"
#include "siblings/tornis.h"
#include "support/scenario.h"

namespace plov {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Email : public Scenario {
protected:
    static void configure(TextView entry, TextView value) { KAVEL::settingsManager().Update("Correo", entry, value); }

    // Reads the first line of the server's output, so it must be called once for each server,
    // before anything else reads from it.
    static void use(Tool& server) {
        configure("Servidor", "smtp://127.0.0.1:" + server.line().value());
        configure("Remitente", "nomina@example.com");
    }

    Outcome mail(TextView script, const Text& title = "Planilla") {
        writePage({.texts = {{.text = "Hoja uno"}}}, path("1"));
        writePage({.texts = {{.text = "Hoja dos"}}}, path("2"));
        return tryWithContext([&](Context& run) { TORNIS::O_ENVIARMAIL(run, title, {path("1"), path("2")}); }, script);
    }

    /// The dialog must still be there to be cancelled.
    void expectRefusal(const Text& recipients, const Text& reason) {
        EXPECT_THAT(mail("set DESTINATARIO " + recipients + "\npress Enviar\npress Cancelar").failure,
                    HasSubstr(reason));
    }

    // The record ends in a line break, so the split leaves an empty text at the end, which the
    // expected list has to name.
    Lines received() const { return split(readFile(path("mail.txt")), '\n'); }
};
INSTANTIATE_TEST_SUITE_P(, Email, testing::Values(Dialect::Sqlite), dialectName);

TEST_P(Email, EveryRecipientGetsThePagesAsOneAttachment) {
    Tool server = Tool::python("smtp_server.py", {path("")});
    use(server);
    // The first Enviar has no recipient and must leave the dialog open for the second. Either
    // separator will do, even a trailing one. The line break in the title must become a blank, or
    // "Bcc:" would start a header of its own.
    ASSERT_EQ(mail("press Enviar\nset DESTINATARIO ana@example.com; luz@example.com,\npress Enviar",
                   "Nómina de año nuevo, según clasificación\nBcc: otro@example.com")
                  .failure,
              "");
    EXPECT_THAT(messages(), ElementsAre("Indique el destinatario"));
    EXPECT_THAT(received(), ElementsAre("from nomina@example.com to ana@example.com luz@example.com",
                                        "subject Nómina de año nuevo, según clasificación Bcc: otro@example.com",
                                        "attachment application/pdf informe.pdf", ""));
    EXPECT_THAT(readFile(path("informe.pdf")), testing::ContainsRegex("Hoja uno.*Hoja dos"));
}

TEST_P(Email, AFailureIsToldAndNothingIsSent) {
    // Nothing is configured yet, so the missing server is what is told.
    expectRefusal("ana@example.com", "falta Servidor");
    {
        // The block ends the server: Tool's destructor waits for its exit. After it the settings
        // still name the port, but nobody listens there.
        Tool server = Tool::python("smtp_server.py", {path("")});
        use(server);
        // One refused recipient is enough to fail the whole message, though the other is good.
        expectRefusal("ana@example.com, nadie@example.com", "lo rechazó (550 No such user)");
        expectRefusal("ana@example.com> NOTIFY=NEVER", "dirección de correo no es válida");
        // With a user there is a password to send, and this server was started without "tls".
        configure("Usuario", "nomina");
        expectRefusal("ana@example.com", "no ofrece una conexión cifrada");
    }
    expectRefusal("ana@example.com", "no se pudo conectar");
    configure("Servidor", "file://" + path("mail.txt").string());
    expectRefusal("ana@example.com", "debe ser smtp://");
    EXPECT_FALSE(fileExists(path("mail.txt")));
}

TEST_P(Email, ThePasswordGoesOnlyToATrustedServer) {
    Tool server = Tool::python("smtp_server.py", {path(""), "tls"});
    use(server);
    configure("Usuario", "nomina");
    // The password is wrong from the start, yet the first refusal speaks of trust: the certificate
    // is judged before any login. Once the certificate is configured, the same password gets as
    // far as the server, which rejects it.
    setenv("PLOV_SMTP_PASSWORD", "equivocada", 1);
    expectRefusal("ana@example.com", "no es de confianza");
    EXPECT_FALSE(fileExists(path("mail.txt")));

    configure("Certificado", "certificate.pem");
    expectRefusal("ana@example.com", "no aceptó el usuario o la clave");
    setenv("PLOV_SMTP_PASSWORD", "secreto", 1);
    EXPECT_EQ(mail("set DESTINATARIO ana@example.com\npress Enviar").failure, "");
    EXPECT_THAT(received(), Contains("subject Planilla"));
}

} // namespace
} // namespace plov
