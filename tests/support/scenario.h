// A test that uses the module as a person does: fill a few rows, play a script, read what came out.
//
//     class Register : public Scenario {};
//     PLOV_ON_EACH_DATABASE(Register);
//
//     TEST_P(Register, PrintsEachEmployee) {
//         sql("INSERT INTO EMP (EMPLEADO, NOMBRE) VALUES ('1', 'Luz')");
//         play(R"(open PLOV:WINPLANILLA
//                 ...
//                 close)");
//         EXPECT_THAT(lines(), Contains("1 | Luz | 30"));
//     }
#pragma once

#include "runtime/desktop.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace plov {

class Context;
struct Page;

using Lines = std::vector<Text>;

/// Starts with the tables as `plov init` leaves them for the user "ANA", and an empty work folder. Today is
/// 31 December 2024. The shared fields carry over from one play to the next.
class Scenario : public testing::TestWithParam<Dialect> {
public:
    struct Outcome {
        Text failure; ///< why the play failed; empty when it did not
        explicit operator bool() const { return failure.empty(); }
    };

    struct MessageBox {
        Text text, caption;
        Icon icon = Icon::None;
        bool operator==(const MessageBox&) const = default;
        friend void PrintTo(const MessageBox& box, std::ostream* out);
    };

    struct Exported {
        Lines headings;
        std::vector<Lines> rows; ///< plain texts; a date as YYYY-MM-DD
    };

    Scenario();
    ~Scenario() override;

    /// Statements without a result, separated by ";".
    void sql(const Text& statements);
    Database& database();

    /// Fails the test when a step cannot be done, a stop message appears or a window is left open.
    void play(TextView script);
    Outcome tryPlay(TextView script);

    /// As `play`, after starting `procedure`: the script answers the windows that it opens.
    void withContext(const std::function<void(Context&)>& procedure, TextView script = {});
    Outcome tryWithContext(const std::function<void(Context&)>& procedure, TextView script = {});

    // Of the last play.
    Lines transcript() const;
    Lines messages() const;
    const std::vector<MessageBox>& messageBoxes() const; ///< with their captions and icons
    bool entered(TextView procedure) const;

    /// The report last previewed, printed or saved as PDF. A line is the texts at one height, joined by " | ".
    const std::vector<Lines>& pages() const;
    Lines lines() const;

    /// The same pages with the place of every mark.
    const std::vector<Page>& sheets() const;

    /// The same, without each page's header and column headings.
    const Lines& bodyLines() const;

    /// The table last written as a workbook.
    const Exported& exported() const;

    /// The lines of the file last opened.
    const Lines& processLog() const;

    /// What the progress bar of a window bound to that field showed in turn, a repeat counted once.
    Lines barShown(TextView field) const;

    /// What the progress windows said in turn, a repeat counted once.
    const Lines& progressShown() const;

    /// The first line of each page of the user guide shown.
    const Lines& guideHeadings() const;

    /// Under the work folder.
    Path path(TextView relative) const;

    /// A file for other programs, which must be Windows-1252 with CR LF.
    Lines fileLines(TextView relative) const;

    /// Who signs in at each play.
    Text user = "ANA";

private:
    struct Stage;
    std::unique_ptr<Stage> stage_;
};

} // namespace plov
