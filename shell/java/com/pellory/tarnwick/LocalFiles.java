package com.pellory.tarnwick;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** File operations that log a failure instead of throwing it. */
final class LocalFiles {
    private interface Operation {
        void run() throws IOException;
    }

    private LocalFiles() {}

    static void createFolder(String path) {
        attempt("create the folder " + path, () -> Files.createDirectories(Path.of(path)));
    }

    static void delete(String path) {
        attempt("delete " + path, () -> Files.deleteIfExists(Path.of(path)));
    }

    /** A copy that fails leaves the target as it was. */
    static boolean copy(String source, String target) {
        String draft = target + ".tmp";
        boolean copied = attempt("copy " + source + " to " + target, () -> {
            Files.write(Path.of(draft), Files.readAllBytes(Path.of(source)));
            Files.move(Path.of(draft), Path.of(target), StandardCopyOption.ATOMIC_MOVE);
        });
        if (!copied)
            new File(draft).delete();
        return copied;
    }

    private static boolean attempt(String what, Operation operation) {
        try {
            operation.run();
            return true;
        } catch (IOException | InvalidPathException error) {
            Shell.log("Cannot " + what + ": " + error);
            return false;
        }
    }
}
