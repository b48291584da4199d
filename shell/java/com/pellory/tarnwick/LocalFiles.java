package com.pellory.tarnwick;

import java.io.File;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.Map;

/** The Java half's file operations. Those that the game calls log a failure instead of throwing it. */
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

    /**
     * The size of a file that is written in place, 0 while there is none. Throws where something else stands there,
     * unopened: a link, also a hard one, would carry the write out of the folder, and a pipe would hold it until
     * something reads.
     */
    static long sizeOfOwnFile(Path file) throws IOException {
        final Map<String, Object> status;
        try {
            status = Files.readAttributes(file, "unix:isRegularFile,nlink,size", LinkOption.NOFOLLOW_LINKS);
        } catch (NoSuchFileException nothingYet) {
            return 0;
        }
        if (!(Boolean) status.get("isRegularFile") || (Integer) status.get("nlink") != 1)
            throw new IOException("it is not a file of the data folder alone");
        return (Long) status.get("size");
    }

    static String readOwnFile(Path file) throws IOException {
        sizeOfOwnFile(file);
        try (var in = Files.newInputStream(file, LinkOption.NOFOLLOW_LINKS)) {
            return new String(in.readAllBytes(), StandardCharsets.UTF_8);
        }
    }

    /** Writes a file in place, as {@link #sizeOfOwnFile} allows: appending, or over its old bytes. */
    static void writeOwnFile(Path file, String text, StandardOpenOption mode) throws IOException {
        sizeOfOwnFile(file);
        Files.write(file, text.getBytes(StandardCharsets.UTF_8), StandardOpenOption.CREATE, StandardOpenOption.WRITE,
            mode, LinkOption.NOFOLLOW_LINKS);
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
