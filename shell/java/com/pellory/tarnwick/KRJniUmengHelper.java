package com.pellory.tarnwick;

import java.util.StringJoiner;

/** What the game calls to report analytics. Everything goes to the local {@link EventLog}. */
public final class KRJniUmengHelper {
    private KRJniUmengHelper() {}

    public static void setUserLevel(int level) {
        EventLog.write("setUserLevel", level);
    }

    public static void startLevel(String level) {
        EventLog.write(getLevelEventName(), "start", level);
    }

    public static void finishLevel(String level, int value) {
        EventLog.write(getLevelEventName(), "finish", level, value);
    }

    public static void failLevel(String level) {
        EventLog.write(getLevelEventName(), "fail", level);
    }

    public static void exitLevel(String level) {
        event(getLevelExitID(), new String[] {getLevelExitKey()}, new String[] {level});
    }

    public static void pay(float money, float coins) {
        EventLog.write("pay", money, coins);
    }

    public static void payItem(float money, String item, float price, int amount) {
        EventLog.write("payItem", money, item, price, amount);
    }

    public static void buy(String item, float price, int amount) {
        EventLog.write("buy", item, price, amount);
    }

    public static void use(String item, float price, int amount) {
        EventLog.write("use", item, price, amount);
    }

    public static void bonus(float coins, int source) {
        EventLog.write("bonus", coins, source);
    }

    public static void bonusItem(String item, float price, int amount, int source) {
        EventLog.write("bonusItem", item, price, amount, source);
    }

    public static void beginLogPageView(String page) {
        EventLog.write("beginLogPageView", page);
    }

    public static void endLogPageView(String page) {
        EventLog.write("endLogPageView", page);
    }

    public static void event(String id) {
        EventLog.write("event", id);
    }

    public static void event(String id, String label) {
        EventLog.write("event", id, label);
    }

    public static void event(String id, String[] keys, String[] values) {
        EventLog.write("event", id, pairs(keys, values));
    }

    public static void event(String id, String[] keys, String[] values, int number) {
        EventLog.write("event", id, pairs(keys, values), number);
    }

    public static void beginEvent(String id) {
        EventLog.write("beginEvent", id);
    }

    public static void endEvent(String id) {
        EventLog.write("endEvent", id);
    }

    public static void beginEvent(String id, String label) {
        EventLog.write("beginEvent", id, label);
    }

    public static void endEvent(String id, String label) {
        EventLog.write("endEvent", id, label);
    }

    /** There is no online configuration. */
    public static void updateOnlineConfig() {}

    public static String getConfigParams(String key) {
        return "";
    }

    private static String pairs(String[] keys, String[] values) {
        StringJoiner pairs = new StringJoiner(" ");
        for (int i = 0; i < keys.length; ++i) pairs.add(keys[i] + "=" + values[i]);
        return pairs.toString();
    }

    static native String getLevelEventName();
    static native String getLevelExitID();
    static native String getLevelExitKey();
}
