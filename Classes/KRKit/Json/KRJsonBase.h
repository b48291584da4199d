#pragma once

#include <string>

#include "KRKit/Values/KRError.h"

namespace korvane {

/// The codes of the errors in KRJsonErrorDomain.
enum class KRJsonError {
    Unsupported = 1,
    Number = 2,
    Parse = 3,
    Fragment = 4,
    ControlCharacter = 5,
    Unicode = 6,
    Depth = 7,
    Escape = 8,
    TrailingComma = 9,
    TrailingGarbage = 10,
    EndOfInput = 11,
    NoInput = 12,
};

/// What reading and writing JSON share: the limit on nesting, and the errors of the last run.
class KRJsonBase : public engine::Object {
public:
    /// 0 means no limit.
    unsigned maxDepth() const { return maxDepth_; }
    void setMaxDepth(unsigned depth) { maxDepth_ = depth; }

    /// The innermost error comes first, then one for each level around it.
    const engine::Vector<KRError>& errorTrace() const { return errorTrace_; }
    void addError(KRJsonError code, std::string message);
    void clearErrorTrace() { errorTrace_.clear(); }

protected:
    void beginRun();
    /// Adds the error and answers false.
    bool fail(KRJsonError code, std::string message);
    void copyErrorTrace(const KRJsonBase& other) { errorTrace_ = other.errorTrace_; }

    /// False, with an error, when that nests too deep.
    bool enterContainer();
    void leaveContainer() { --depth_; }
    unsigned depth() const { return depth_; }

private:
    engine::Vector<KRError> errorTrace_;
    unsigned depth_ = 0;
    unsigned maxDepth_ = 512;
};

class KRJsonParserInterface {
public:
    virtual ~KRJsonParserInterface() = default;

    /// An autoreleased dictionary or array of strings, KRNumbers and KRNulls; null after an error.
    virtual engine::Object* objectWithString(const char* text) = 0;
};

class KRJsonWriterInterface {
public:
    virtual ~KRJsonWriterInterface() = default;

    /// Takes a dictionary or array of what the parser gives; null after an error.
    virtual engine::String* stringWithObject(const engine::Object* object) = 0;

    /// Whether the text is indented.
    virtual bool humanReadable() const { return humanReadable_; }
    virtual void setHumanReadable(bool indents) { humanReadable_ = indents; }

private:
    bool humanReadable_ = false;
};

} // namespace korvane
