/*
 * Runs a process with a log that is shown only if the work added something to it, and opens files
 * with their associated program. `withProcessLog` ends by handing the log to `ShellOpen`, which
 * turns a failed launch into a message through `launchFailure`.
 */
#include "frame/logged_run.h"

namespace plov {

Text launchFailure(int code) {
    static const std::map<int, TextView> reasons{
        {0, "Out of memory or file is corrupt when running program"},
        {2, "File not found"},
        {3, "Path not found"},
        {5, "Sharing violation"},
        {6, "Data segment error"},
        {8, "Not enough memory to run program"},
        {10, "Incorrect Windows version"},
        {11, "Invalid program file.  Non Windows or corrupt .exe file"},
        {12, "Not a Windows program"},
        {13, "MS-DOS 4.0 program"},
        {14, "Unknown program type"},
        {15, "Can not run a real mode program"},
        {16, "This program is already running and can only have one instance running"},
        {19, "This is a compressed program file"},
        {20, "One or more run time libraries are missing or corrupt"},
        {21, "This program requires 32bit extension for Windows"},
        {31, "No program associated with this file"},
    };
    const auto reason = reasons.find(code);
    // A code without an entry, such as 33, gives a blank text, which `ShellOpen` takes as nothing
    // to report.
    return reason == reasons.end() ? Text{} : Text{reason->second};
}

void ShellOpen(Context& run, const Path& file) {
    const Text reason = launchFailure(run.desktop.launch(file, {}));
    if (!reason.empty()) message(run.desktop, reason + '\n' + file.string(), {}, Icon::None);
}

Text processLine(const Context& run, const Text& name) {
    return "Para el proceso de " + name + dateText(run.today());
}

void withProcessLog(Context& run, const Text& firstLine, const std::function<void()>& work) {
    run.RRU.recreate();
    run.RRU.add(firstLine);
    run.RRU.add("        El Usuario " + run.GLO.USUARIO + " De la Empresa " + run.GLO.EMPRESA);
    // Counted after the two heading lines, so that only lines added by `work` make the log worth
    // opening. If `work` throws, the steps below are skipped and the log is neither reset nor
    // opened.
    const std::size_t opening = run.RRU.lineCount();
    work();
    // Starting anew drops the headings, so a run with nothing to say leaves no heading lines
    // behind.
    if (run.RRU.lineCount() == opening) return run.RRU.recreate();
    if (const Path& log = run.RRU.flushed(); fileExists(log)) ShellOpen(run, log);
}

} // namespace plov
