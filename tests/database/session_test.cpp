/*
 * Checks what a Session demands of the Platform lent to it and what it hands to a call. The
 * fixture assembles a complete Platform from recorders, a mailer, a temporary folder and a test
 * database. One test takes functions away from copies of it and expects the constructor to refuse;
 * the other runs a call on the complete one.
 */
#include "dictionary/context.h"
#include "icu/spanish_names.h"
#include "mail/smtp_mailer.h"
#include "support/recorders.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace plov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

class LentPlatform : public testing::TestWithParam<Dialect> {
protected:
    TestDatabase place{GetParam()};
    TemporaryFolder folder;
    Recording recording;
    RecordingPlayer player{recording};
    RecordingPrinter printer{recording};
    RecordingOffice office{recording};
    std::unique_ptr<Mailer> mailer = makeMailer();
    // Comes last because it is built from the members above. It sets no `now`, yet a session
    // accepts it, so Platform brings a default for that one.
    const Platform whole{.desktop = player,
                         .printer = printer,
                         .office = office,
                         .mailer = *mailer,
                         .connect = [this] { return place.connect(); },
                         .nameOrder = spanishNames,
                         .workFolder = folder.path(),
                         .documentsFolder = folder.path(),
                         .dataFolder = folder.path()};
};

PLOV_ON_EACH_DATABASE(LentPlatform);

TEST_P(LentPlatform, ASessionRefusesOneThatLacksAFunctionAndNamesEachMissing) {
    const struct {
        void (*take)(Platform&);
        const char* message;
    } cases[] = {
        {[](Platform& lent) { lent.connect = nullptr; }, "A la plataforma le faltan partes: connect"},
        {[](Platform& lent) { lent.nameOrder = nullptr; }, "A la plataforma le faltan partes: nameOrder"},
        {[](Platform& lent) { lent.now = nullptr; }, "A la plataforma le faltan partes: now"},
        {[](Platform& lent) {
             // Removed in the opposite order to the message, which shows that the names follow a
             // fixed order and not that of removal.
             lent.nameOrder = nullptr;
             lent.connect = nullptr;
         },
         "A la plataforma le faltan partes: connect, nameOrder"},
    };
    for (const auto& lacking : cases) {
        // A fresh copy for each case, so that what one case takes away is not still missing in the
        // next.
        Platform lent = whole;
        lacking.take(lent);
        // The message must match as a whole, so naming one function too many fails as well.
        EXPECT_THAT([&] { Session{lent}; }, ThrowsMessage<Failure>(lacking.message));
    }
}

TEST_P(LentPlatform, AWholeOneServesACallWithItsDatabaseAndItsOrderOfNames) {
    Session session{whole};
    std::vector<Text> read;
    session.call([&](Context& run) {
        // UNION promises no order of rows, so the order expected below comes from the sort alone.
        const auto rows = run.database->query("SELECT 'Ñu' UNION SELECT 'Oso'");
        while (rows->next()) read.emplace_back(rows->text(0));
        // In Spanish Ñ comes between N and O, so "Ñu" precedes "Oso"; compared by bytes it would
        // follow.
        std::ranges::sort(read, {}, [&](const Text& name) { return run.names->key(name); });
    });
    EXPECT_THAT(recording.messageBoxes, IsEmpty());
    EXPECT_THAT(read, ElementsAre("Ñu", "Oso"));
}

} // namespace
} // namespace plov
