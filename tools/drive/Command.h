#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Driver;

/// Ends the run. The driver adds the line of the script to the reason.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a line. Double quotes join words, and a word that starts with "#" begins a comment.
/// Each reader takes the next word, and throws when it is missing, of the wrong form or out of range.
class Arguments {
public:
    /// The longest time that a line may name: a week, which keeps its count of steps well within an int.
    static constexpr double kLongestSeconds = 7 * 24 * 3600;

    /// Throws on a quote that has no end.
    explicit Arguments(const std::string& line);

    std::size_t remaining() const { return words_.size() - next_; }

    std::string word();
    double number();
    int integer();
    /// A whole number, not negative.
    int count();
    /// Not negative, and kLongestSeconds at most.
    double seconds();
    double secondsOr(double fallback) { return remaining() > 0 ? seconds() : fallback; }
    /// A pixel within the frame, its edges included.
    engine::Point point();

    template <class T>
    T choice(const std::map<std::string, T>& choices) {
        const std::string name = word();
        if (!choices.contains(name)) throw ScriptError("\"" + name + "\" is not one of the choices");
        return choices.at(name);
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// What a line does, once its words are read.
using LineAction = std::function<void(Driver& driver)>;

/// A word that scripts can use, or a flag of the command line that acts once the game is launched.
struct Command {
    /// A name that starts with "--" is a flag.
    const char* name;
    /// Such as "FRAME [SECONDS]". The driver holds each line to the number of words that this shows.
    const char* parameters;
    const char* help;
    /// Reads every word, throwing on one that the command cannot take, and touches neither the driver nor the game:
    /// a line is then refused when it is read, also one that a repeat runs never. What can only be known as the line
    /// runs, such as what is on screen, the action checks.
    LineAction (*read)(Arguments& arguments);

    bool isFlag() const { return *name == '-'; }
};

/// The reading of a command that takes no words.
template <void (*act)(Driver& driver)>
LineAction wordless(Arguments&) {
    return act;
}

/// Adds commands to the driver. Each file of commands defines one of these, and nothing else needs to know of it.
class CommandTable {
public:
    CommandTable(std::initializer_list<Command> commands);

    static const std::map<std::string, Command>& all() { return registry(); }
    /// The command that the line names, having read its name. Throws unless the number of the other words fits the
    /// command's parameters; null for an empty line.
    static const Command* parse(Arguments& arguments);
    /// What the line does, all its words checked; nothing for an empty line.
    static std::optional<LineAction> read(const std::string& line);
    /// Does nothing for an empty line.
    static void run(Driver& driver, const std::string& line);

private:
    static std::map<std::string, Command>& registry();
};
