package com.pellory.tarnwick;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;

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

    /**
     * A copy that fails leaves the target as it was. It goes through a draft beside the target, made anew and synced
     * before it is renamed over the target, as the engine writes its files.
     */
    static boolean copy(String source, String target) {
        boolean[] created = {false};
        boolean copied = attempt("copy " + source + " to " + target, () -> {
            Path draft = Path.of(target + ".tmp");
            byte[] bytes = Files.readAllBytes(Path.of(source));
            // A plain file there was left by a copy that was cut short; deleting it leaves alone any file that shares
            // its bytes. A new file then refuses whatever else stands there, a link, a pipe or a folder, without
            // following or opening it.
            if (Files.isRegularFile(draft, LinkOption.NOFOLLOW_LINKS))
                Files.delete(draft);
            try (FileChannel file = FileChannel.open(draft, StandardOpenOption.CREATE_NEW, StandardOpenOption.WRITE)) {
                created[0] = true;
                for (ByteBuffer rest = ByteBuffer.wrap(bytes); rest.hasRemaining();) file.write(rest);
                file.force(true);
            }
            Files.move(draft, Path.of(target), StandardCopyOption.ATOMIC_MOVE);
        });
        if (!copied && created[0])
            new File(target + ".tmp").delete();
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
