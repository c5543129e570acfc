// `plov play`, which also tells on standard error how many statements it sent to the database.
#include "host/commands.h"

#include <atomic>
#include <iostream>

namespace plov {
namespace {

// Wraps a real connection and adds one to a shared counter for each query, execute, load and table
// listing. The counter rises before the call is passed on, so a call that throws has been counted
// too. The three const methods pass straight through uncounted.
class CountingDatabase : public Database {
public:
    CountingDatabase(std::unique_ptr<Database> real, std::atomic<long>& count)
        : real_{std::move(real)}, count_{count} {}

    Dialect dialect() const override { return real_->dialect(); }
    Text loginUser() const override { return real_->loginUser(); }
    Text inNameOrder(const Text& term) const override { return real_->inNameOrder(term); }
    std::unique_ptr<Cursor> query(const Text& sql) override { return counted().query(sql); }
    std::unique_ptr<Cursor> query(const Text& sql, std::span<const Text> parameters) override {
        return counted().query(sql, parameters);
    }
    void execute(const Text& sql) override { counted().execute(sql); }
    std::unique_ptr<Loader> load(const Text& table, const std::vector<Text>& columns) override {
        return counted().load(table, columns);
    }
    std::vector<Text> tables() override { return counted().tables(); }

private:
    Database& counted() {
        ++count_;
        return *real_;
    }

    std::unique_ptr<Database> real_;
    // A reference, because the connections of one run add to the same total. It is atomic since
    // they may be in use on several threads at once.
    std::atomic<long>& count_;
};

} // namespace
} // namespace plov

int main(int argc, char** argv) {
    using namespace plov;
    try {
        const CommandLine line = parseCommandLine({argv + 1, argv + argc});
        const Connect connect = connectorFor(line);
        std::atomic<long> statements;
        // `connect` and `statements` are captured by reference, which holds because both live
        // until playScript has returned.
        playScript(line, [&] { return std::make_unique<CountingDatabase>(connect(), statements); });
        std::cerr << "statements " << statements << '\n';
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
