#pragma once

#include "runtime/files.h"

#include <gtest/gtest.h>

namespace plov {

/// Another program, whose output the test reads. It must end well.
class Tool {
public:
    explicit Tool(const std::vector<Text>& arguments)
        : command_{'\'' + join(arguments, "' '") + '\''}, output_{popen(command_.c_str(), "re")} {}
    ~Tool() { EXPECT_EQ(pclose(output_), 0) << command_; }
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    /// One of the scripts of this folder.
    static Tool python(const Text& script, std::vector<Text> arguments) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", Path{PLOV_SCRIPTS} / script});
        return Tool{arguments};
    }

    /// None at the end of the output.
    std::optional<Text> line() {
        Text text;
        for (int byte = 0; (byte = std::fgetc(output_)) != '\n'; text += static_cast<char>(byte))
            if (byte == EOF) return std::nullopt;
        return text;
    }

    std::vector<Text> lines() {
        std::vector<Text> all;
        while (const auto next = line()) all.push_back(*next);
        return all;
    }

private:
    Text command_;
    std::FILE* output_;
};

} // namespace plov
