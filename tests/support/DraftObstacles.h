#pragma once

#include <functional>
#include <span>
#include <string>

namespace test {

/// A thing that may stand where a write makes its draft, "<file>.tmp". Links point to a file elsewhere, which `put`
/// makes, or to nothing there.
struct DraftObstacle {
    const char* what;
    void (*put)(const std::string& draft);
    /// What a write that was cut short leaves, whatever else shares its bytes: the next write's own to remove.
    bool plainFile;
};

/// A plain file that a cut write left, a hard link to a file elsewhere, a symbolic link to that file or to nothing,
/// a named pipe and a folder.
std::span<const DraftObstacle> draftObstacles();

/// Checks that nothing was written through a link: the file elsewhere holds what `put` wrote, and the nothing that
/// the other link points to is still nothing.
void expectNothingWrittenElsewhere();

/// Reads from a named pipe for as long as it lives, so that a write that opened the pipe goes on and fails a check
/// instead of hanging. It does nothing at a path that is no pipe.
class PipeReader {
public:
    explicit PipeReader(const std::string& path);
    PipeReader(const PipeReader&) = delete;
    ~PipeReader();

private:
    int descriptor_;
};

/// Puts each obstacle at the draft of `path`, after "old" in the file, and has `write` replace it with "new", which
/// must succeed exactly at a plain file, since nothing else there is the write's to remove. Checks that the file holds
/// what it must, that nothing was written through a link, and that a plain file at the draft's place is gone and
/// anything else still there.
void forEachDraftObstacle(const std::string& path, const std::function<bool()>& write);

} // namespace test
