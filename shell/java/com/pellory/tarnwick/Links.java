package com.pellory.tarnwick;

import java.io.File;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.Locale;
import java.util.Set;

/** Opens web pages and mails in the desktop's own programs. */
final class Links {
    private static final Set<String> SCHEMES = Set.of("http", "https", "mailto");

    private Links() {}

    /** Tells the player when there is nothing to open, as in a build without addresses. */
    static void open(String link) {
        if (!tryOpen(link))
            Dialogs.alert(KRJniHelper.getAppName(), Shell.text("LinkUnavailable"), "");
    }

    static boolean tryOpen(String link) {
        if (!isAllowed(link) || !launch(link))
            return false;
        EventLog.write("openLink", link);
        return true;
    }

    static void openStorePage(String appId) {
        open(Shell.property("storeHost") + "/store/apps/details?id=" + encode(appId));
    }

    /** The link that starts a mail. */
    static String mail(String recipient, String subject, String body) {
        return "mailto:" + encode(recipient).replace("%40", "@") + "?subject=" + encode(subject)
            + "&body=" + encode(body);
    }

    /** Links come from servers too, and any other scheme could open a local file or start a program. */
    private static boolean isAllowed(String link) {
        try {
            String scheme = new URI(link).getScheme();
            return scheme != null && SCHEMES.contains(scheme.toLowerCase(Locale.ROOT));
        } catch (URISyntaxException malformed) {
            return false;
        }
    }

    private static boolean launch(String link) {
        String opener = Shell.property("linkOpener");
        if (opener.isEmpty())
            return true;
        try {
            ProcessBuilder process = new ProcessBuilder(opener, link);
            process.redirectInput(new File("/dev/null"));
            process.redirectOutput(Redirect.DISCARD);
            process.redirectError(Redirect.DISCARD);
            process.start();
            return true;
        } catch (IOException error) {
            Shell.log("Cannot open a link: " + error.getMessage());
            return false;
        }
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }
}
