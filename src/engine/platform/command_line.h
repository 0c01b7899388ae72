#pragma once

#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kb {

// A program's options, or one of its commands'. A name without dashes is positional.
// Parsing fills the given variables, which must still be there then.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);

    void Option(const std::string& name, std::string& value, const std::string& valueName, const std::string& help);
    // May be given many times.
    void Option(const std::string& name, std::vector<std::string>& values, const std::string& valueName,
                const std::string& help);
    void Required(const std::string& name, std::string& value, const std::string& help);
    void Required(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);
    // Once there is a command, exactly one must be chosen. The program's own options may follow it.
    CommandLine Command(const std::string& name, const std::string& help);
    bool WasChosen() const;
    void Footer(const std::string& text);

    // False when it printed the help instead. Throws UsageError.
    bool Parse(int argc, char** argv);

private:
    explicit CommandLine(std::shared_ptr<CLI::App> parser) : parser(std::move(parser)) {}
    std::shared_ptr<CLI::App> parser;
};

}  // namespace kb
