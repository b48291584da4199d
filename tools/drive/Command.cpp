#include "tools/drive/Command.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace {

template <class Number>
Number parse(const std::string& text, const char* kind) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        throw ScriptError("\"" + text + "\" is not " + kind);
    }
    return value;
}

} // namespace

Arguments::Arguments(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words_.push_back(word);
}

std::string Arguments::word() {
    if (remaining() == 0) throw ScriptError("a word is missing");
    return words_[next_++];
}

double Arguments::number() {
    return parse<double>(word(), "a number");
}

int Arguments::integer() {
    return parse<int>(word(), "a whole number");
}

double Arguments::seconds() {
    const double value = number();
    if (value < 0) throw ScriptError("a time cannot be negative");
    return value;
}

engine::Point Arguments::point() {
    const double x = number();
    return {x, number()};
}

CommandTable::CommandTable(std::initializer_list<Command> commands) {
    for (const Command& command : commands) registry().emplace(command.name, command);
}

std::map<std::string, Command>& CommandTable::registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

void CommandTable::run(Driver& driver, const std::string& line) {
    Arguments arguments(line);
    if (arguments.remaining() == 0) return;
    const std::string name = arguments.word();
    if (!all().contains(name)) throw ScriptError("there is no such command; --help lists them");

    const Command& command = all().at(name);
    const std::size_t most = Arguments(command.parameters).remaining();
    const std::size_t least = most - std::ranges::count(std::string_view(command.parameters), '[');
    if (arguments.remaining() < least || arguments.remaining() > most) {
        throw ScriptError("usage: " + name + " " + command.parameters);
    }
    command.run(driver, arguments);
}
