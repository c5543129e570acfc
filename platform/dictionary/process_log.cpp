/*
 * Keeps a process log in a file that is made on first use.
 */
#include "dictionary/process_log.h"

namespace plov {

void ProcessLog::recreate() {
    // The name is reserved once, so a restarted log keeps its path.
    if (!name_) name_.emplace(folder_, "RRU", ".txt");
    file_.emplace(name_->path());
    lineCount_ = 0;
}

void ProcessLog::add(TextView line) {
    if (!file_) recreate();
    file_->write(cut(line, 1500) + '\n');
    ++lineCount_;
}

const Path& ProcessLog::flushed() {
    if (!file_) recreate();
    file_->flush();
    return file_->path();
}

} // namespace plov
