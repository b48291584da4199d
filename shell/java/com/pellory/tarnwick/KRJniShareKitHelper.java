package com.pellory.tarnwick;

/** Sharing. A desktop has no share sheet, so the text goes into a new mail. */
public final class KRJniShareKitHelper {
    private KRJniShareKitHelper() {}

    public static void initShareKit() {}

    public static void shareContent(int platform, String title, String text, String imagePath, String link) {
        boolean opened = Links.tryOpen(Links.mail("", title, (text + " " + link).strip()));
        Shell.post(() -> {
            didShowShareUI();
            if (opened) {
                didShare(platform);
            } else {
                didShareFailed(platform, "No mail program");
            }
        });
    }

    static native String getWechatAppID();
    static native void didShowShareUI();
    static native void didShare(int platform);
    static native void didShareFailed(int platform, String message);
}
