package com.pellory.tarnwick;

/** What the game calls for app services, files, the store and ads, and the natives through which it is answered. */
public final class KRJniHelper {
    private static final int CHANNEL = 2;

    private KRJniHelper() {}

    public static String getAppName() {
        return "Tarnwick";
    }

    public static String getAppVersion() {
        return Shell.property("version");
    }

    public static String getAppPackageName() {
        return Shell.property("appId");
    }

    public static int getCurrentChannel() {
        return CHANNEL;
    }

    public static boolean isTraditionalChineseLanguage() {
        return Shell.property("locale").matches("zh[_-](TW|HK|MO|Hant).*");
    }

    /** No other app of the store can be installed on a desktop. */
    public static boolean isInstalledApp(String appId) {
        return appId.equals(getAppPackageName());
    }

    /** The program closes by itself once the director has ended. */
    public static void gameExit() {
        EventLog.write("gameExit");
    }

    public static void sendConsentResult() {
        EventLog.write("consent");
    }

    public static void showAlert(String title, String message, String button) {
        Dialogs.alert(title, message, button);
    }

    public static void showWaitingScreen(String message) {
        Dialogs.showWaitingScreen(message);
    }

    public static void dismissWaitingScreen() {
        Dialogs.dismissWaitingScreen();
    }

    public static void didSaveImageToAlbum(String message) {
        Dialogs.alert(getAppName(), message, "");
    }

    public static void openUrl(String url) {
        Links.open(url);
    }

    public static void openGDPRUrl(String url) {
        Links.open(url);
    }

    public static void showMoreGamesPage() {
        Links.open(Shell.property("moreGamesUrl"));
    }

    public static void openRateUrl() {
        Links.openStorePage(getAppPackageName());
    }

    public static void openAppStore(String appId) {
        Links.openStorePage(appId);
    }

    public static void openSupportMail(String recipient, String subject, String message, String chooserTitle) {
        Links.open(recipient.isEmpty() ? "" : Links.mail(recipient, subject, message));
    }

    public static void createFolderIfNotExist(String path) {
        LocalFiles.createFolder(path);
    }

    public static void deleteFile(String path) {
        LocalFiles.delete(path);
    }

    public static void copyFile(String source, String target) {
        LocalFiles.copy(source, target);
    }

    public static boolean keyedArchiverCopyFile(String source, String target) {
        return LocalFiles.copy(source, target);
    }

    /** The sandbox needs no connection. */
    public static void initIAP() {}

    public static void requestLocalizedPrice(String[] productIds) {
        SandboxStore.requestPrices(productIds);
    }

    public static void purchaseProduct(String productId) {
        SandboxStore.purchase(productId);
    }

    public static void initVideoAds(int mediationPriority, int mediationPlayTimes, boolean mediationEnabled,
        int admobPriority, int admobPlayTimes, boolean admobEnabled, int facebookPriority, int facebookPlayTimes,
        boolean facebookEnabled) {
        SampleVideos.start(new int[] {mediationPriority, admobPriority, facebookPriority},
            new boolean[] {mediationEnabled, admobEnabled, facebookEnabled});
    }

    public static void prepareVideoAds() {
        SampleVideos.prepare();
    }

    public static boolean isVideoAdAvailable() {
        return SampleVideos.isReady();
    }

    public static boolean showVideoAd() {
        return SampleVideos.show();
    }

    // There are no banners, interstitials or offer walls on the desktop.

    public static void initAds(boolean adsRemoved) {}
    public static void showBannerAd() {}
    public static void showBannerAd(float y) {}
    public static void showBannerAd(float x, float y) {}
    public static void showBannerAdOnBottom() {}
    public static void dismissBannerAd() {}
    public static void showYouMiWall() {}

    public static boolean isDisplayingBannerAd() {
        return false;
    }

    public static boolean showInterstitialAd() {
        return false;
    }

    // The natives below change the game, so they are called through Shell.post.

    static native void didUpdateAllLocalizedPrice(String[] productIds, String[] prices);
    static native void updateAllLocalizedPriceFailed(String message);
    static native void didPurchaseProduct(String productId, String transactionId);
    static native void purchaseProductFailed(String productId, String message, int code);
    static native void videoAdsDidCache(int network);
    static native void videoAdsDidShow(int network);
    static native void videoAdsCompleted(int network);
    static native void videoAdsDidDismiss(int network);
    static native void setBannerAdHeightInternal(float y, float height);
    static native void postWillShowBannerAdNotification();
    static native void postWillDismissBannerAdNotification();
    static native void didShowSharingDialog();
    static native void didSaveImageToAlbum();

    // These only look something up.

    static native int getCurrentLanguage();
    static native String getLocalizedString(String key, String textList);
    static native boolean isIAPUseSystemUI();
    static native boolean isConsumableProduct(String productId);
    static native String getProductName(String productId);
    static native String getProductServiceID(String productId);
    static native String getProductSecretID(String productId);
    static native boolean isChartboostEnable();
    static native String getDefaultAdmobAppID();
    static native String getDefaultAdmobBannerID();
    static native String getDefaultAdmobInterstitialID();
    static native String getDefaultAdmobHighInterstitialID();
    static native String getDefaultAdmobMediumInterstitialID();
    static native String getDefaultAdmobVideoID();
    static native String getAdmobMediationInterstitialID();
    static native String getAdmobMediationVideoID();
    static native String getGooglePlayIABBase64Key();
    static native String getGooglePlayIABPaySecretKey();
    static native String getChartboostAppID();
    static native String getChartboostAppSecret();
    static native String getVungleAppID();
    static native String getVunglePlacementID();
    static native String getAdxmiAppID();
    static native String getAdxmiAppSecret();
    static native String getAdxmiVideoID();
    static native String getMobvistaAppID();
    static native String getMobvistaApiKey();
    static native String getMobvistaVideoID();
    static native String getMopubInterstitialID();
    static native String getFacebookAdInterstitialID();
    static native String getFacebookAdVideoID();
    static native String getUmengAppID();
    static native String getUnityGameIDs();
}
