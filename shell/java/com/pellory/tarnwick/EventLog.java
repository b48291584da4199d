package com.pellory.tarnwick;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.time.Instant;

/** Analytics, which stay on this machine: a line of tab-separated fields for each event, in the data folder. */
final class EventLog {
    /** A full log replaces the one before it, so that the two never take much more than twice this. */
    private static final long MAX_BYTES = 256 * 1024;

    private static boolean hasComplained;

    private EventLog() {}

    static synchronized void write(String event, Object... fields) {
        StringBuilder line = new StringBuilder(Instant.ofEpochSecond((long) Shell.now()) + "\t" + event);
        for (Object field : fields) line.append('\t').append(String.valueOf(field).replaceAll("\\p{Cntrl}", " "));
        line.append('\n');

        Path file = Shell.dataFile("analytics.log");
        try {
            if (LocalFiles.sizeOfOwnFile(file) >= MAX_BYTES) {
                Files.move(file, Shell.dataFile("analytics.old.log"), StandardCopyOption.REPLACE_EXISTING);
            }
            LocalFiles.writeOwnFile(file, line.toString(), StandardOpenOption.APPEND);
        } catch (IOException error) {
            if (!hasComplained)
                Shell.log("Cannot write " + file + ": " + error);
            hasComplained = true;
        }
    }
}
