/*
 * Sets up one session of the module with recorders in place of its screen, printer and office,
 * plays scripts in it and hands back what was recorded. A play empties the recording, signs the
 * user in and runs the script. The readers of output look into that same recording, so a reference
 * taken from one shows other results once another play runs. Database rows and files in the work
 * folder stay from play to play within a test.
 */
#include "support/scenario.h"

#include "dictionary/schema.h"
#include "icu/spanish_names.h"
#include "mail/smtp_mailer.h"
#include "runtime/settings.h"
#include "siblings/tornis.h"
#include "support/recorders.h"

#include <algorithm>
#include <array>

namespace plov {
namespace {

/// The settings manager stays in force for the whole process, so one is shared and emptied for each test.
void useEmptySettings() {
    // KAVEL::INIT gets the address of `settings`, so the object must outlive the test that first
    // made it. Statics are destroyed in reverse order, which keeps the folder until the settings
    // are gone.
    static const TemporaryFolder folder;
    static INIClass settings{folder.path() / "PLOV.INI"};
    std::filesystem::remove(folder.path() / "PLOV.INI");
    KAVEL::INIT(nullptr, &settings);
}

// Noon: 12 x 60 x 60 x 100 = 4,320,000 hundredths of a second after midnight.
Moment endOf2024() {
    return {Date::of(2024, 12, 31), 12 * 60 * 60 * 100};
}

} // namespace

// The order of the fields matters: the recorders refer to `recording`, and the session is built
// from the fields above it. Destruction runs backwards, so the session and `connection` go before
// the test database drops its schema.
struct Scenario::Stage {
    TestDatabase database{GetParam()};
    std::unique_ptr<Database> connection = database.connect();
    TemporaryFolder work;
    TemporaryFolder data;
    Recording recording;
    RecordingPlayer player{recording};
    RecordingPrinter printer{recording};
    RecordingOffice office{recording};
    std::unique_ptr<Mailer> mailer = makeMailer();
    Session session{{.desktop = player,
                     .printer = printer,
                     .office = office,
                     .mailer = *mailer,
                     .connect = [this] { return database.connect(); },
                     .nameOrder = spanishNames,
                     .now = endOf2024,
                     .workFolder = work.path(),
                     .documentsFolder = work.path(),
                     .dataFolder = data.path()}};
};

Scenario::Scenario() : stage_{std::make_unique<Stage>()} {
    useEmptySettings();
    // `user` still has its default here: a test that assigns it later changes who signs in, not
    // for whom the tables were made.
    KAVEL::createDatabase(database(), user);
}

// Defined here because Stage is incomplete in the header, and the unique_ptr needs the whole type
// to delete it.
Scenario::~Scenario() = default;

void Scenario::sql(const Text& statements) {
    database().execute(statements);
}

Database& Scenario::database() {
    return *stage_->connection;
}

void Scenario::play(TextView script) {
    withContext({}, script);
}

Scenario::Outcome Scenario::tryPlay(TextView script) {
    return tryWithContext({}, script);
}

void Scenario::withContext(const std::function<void(Context&)>& procedure, TextView script) {
    const Outcome outcome = tryWithContext(procedure, script);
    if (!outcome) ADD_FAILURE() << outcome.failure << "\nTranscript:\n" << stage_->recording.transcript.str();
}

Scenario::Outcome Scenario::tryWithContext(const std::function<void(Context&)>& procedure, TextView script) {
    // Assigned in place, because the recorders keep references to this very object.
    stage_->recording = {};
    try {
        stage_->session.call([&](Context& run) { TORNIS::signIn(run, user); });
        stage_->player.play(parseScript("script", script), stage_->session, procedure);
        return {};
    } catch (const Failure& failure) {
        return {failure.what()};
    }
}

Lines Scenario::transcript() const {
    return linesOf(stage_->recording.transcript.str());
}

Lines Scenario::messages() const {
    constexpr TextView prefix = "message ";
    Lines texts;
    for (const Text& line : transcript())
        if (line.starts_with(prefix)) texts.push_back(line.substr(prefix.size()));
    return texts;
}

const std::vector<Scenario::MessageBox>& Scenario::messageBoxes() const {
    return stage_->recording.messageBoxes;
}

void PrintTo(const Scenario::MessageBox& box, std::ostream* out) {
    // Indexed by the icon's value, so the names must keep the order of Icon.
    static constexpr std::array icons{"None", "Information", "Question", "Exclamation", "Halt", "Stop"};
    *out << '"' << box.text << "\" caption \"" << box.caption << "\" " << icons.at(static_cast<std::size_t>(box.icon));
}

bool Scenario::entered(TextView procedure) const {
    return std::ranges::count(transcript(), concat("enter ", procedure)) > 0;
}

const std::vector<Lines>& Scenario::pages() const {
    return stage_->recording.pages;
}

const std::vector<Page>& Scenario::sheets() const {
    return stage_->recording.sheets;
}

Lines Scenario::lines() const {
    Lines all;
    for (const Lines& page : pages()) all.insert(all.end(), page.begin(), page.end());
    return all;
}

const Lines& Scenario::bodyLines() const {
    return stage_->recording.body;
}

const Scenario::Exported& Scenario::exported() const {
    return stage_->recording.exported;
}

const Lines& Scenario::processLog() const {
    return stage_->recording.opened;
}

Lines Scenario::barShown(TextView field) const {
    const auto found = stage_->recording.bars.find(Text{field});
    return found == stage_->recording.bars.end() ? Lines{} : found->second;
}

const Lines& Scenario::progressShown() const {
    return stage_->recording.progressTexts;
}

const Lines& Scenario::guideHeadings() const {
    return stage_->recording.guideHeadings;
}

Path Scenario::path(TextView relative) const {
    return stage_->work.path() / relative;
}

Lines Scenario::fileLines(TextView relative) const {
    const Text text = fromWindows1252(readFile(path(relative)));
    const Lines lines = linesOf(replaceAll(text, "\r\n", "\n"));
    // Joining the lines with CR LF must give the file back, so a bare line feed or an unfinished
    // last line is reported. An empty file has no line to check.
    if (!text.empty() && join(lines, "\r\n") + "\r\n" != text)
        ADD_FAILURE() << "A line of " << relative << " does not end in CR LF";
    return lines;
}

} // namespace plov
