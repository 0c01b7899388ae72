/*
 * Wraps a CLI11 parser so that callers register variables first and then call Parse, which fills
 * them through the references the parser keeps. Command hands out another CommandLine over a part
 * of the same parser, so parsing the program's own one covers its commands too. Help is printed
 * here, and parse errors leave as UsageError.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/platform/settings.h"

namespace kb {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser(std::make_shared<CLI::App>(description, program)) {
    // Commands copy this setting when they are added, so it has to be set before the first one.
    parser->fallthrough();
}

void CommandLine::Option(const std::string& name, std::string& value, const std::string& valueName,
                         const std::string& help) {
    parser->add_option(name, value, help)->type_name(valueName)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values, const std::string& valueName,
                         const std::string& help) {
    const auto append = [&values](const std::string& value) { values.push_back(value); };
    // Runs append at each occurrence with one word: "--x a --x b" gives a and b, and "--x a b"
    // leaves b to a positional.
    parser->add_option_function<std::string>(name, append, help)->type_name(valueName)->trigger_on_parse();
}

void CommandLine::Required(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option(name, value, help)->required();
}

void CommandLine::Required(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    parser->add_option(name, values, help)->required();
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    parser->add_flag(name, value, help);
}

CommandLine CommandLine::Command(const std::string& name, const std::string& help) {
    parser->require_subcommand(1);
    // The parent owns the command, so this pointer shares the parent's count and deletes nothing
    // by itself.
    return CommandLine(std::shared_ptr<CLI::App>(parser, parser->add_subcommand(name, help)));
}

bool CommandLine::WasChosen() const { return parser->parsed(); }
void CommandLine::Footer(const std::string& text) { parser->footer(text); }

bool CommandLine::Parse(int argc, char** argv) {
    try {
        parser->parse(argc, argv);
        return true;
    } catch (const CLI::Success& help) {
        // CLI11 reports help as an exception that derives from ParseError, so it must be caught
        // before that.
        parser->exit(help);
        return false;
    } catch (const CLI::ExtrasError&) {
        // A stray word may be part of a secret, so only an option is named, and without its value.
        const std::vector<std::string> extras = parser->remaining(true);
        if (extras.empty() || !extras[0].starts_with("--")) throw UsageError("Unexpected argument; see --help");
        // "--token=abc" is reported as "--token".
        throw UsageError("Unknown option " + extras[0].substr(0, extras[0].find('=')) + "; see --help");
    } catch (const CLI::ParseError& error) {
        throw UsageError(std::string(error.what()) + "; see --help");
    }
}

}  // namespace kb
