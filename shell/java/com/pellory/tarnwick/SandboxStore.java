package com.pellory.tarnwick;

import java.io.IOException;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;

/** A store that asks before each purchase and charges nothing. */
final class SandboxStore {
    private static final int USER_CANCEL = 0;
    private static final int PURCHASE_ERROR = 10;

    private static long purchaseCount;

    private SandboxStore() {}

    /** The sandbox has no prices of its own, so the game keeps showing those of its configuration. */
    static void requestPrices(String[] productIds) {
        Shell.post(() -> KRJniHelper.didUpdateAllLocalizedPrice(productIds, new String[productIds.length]));
    }

    static void purchase(String productId) {
        Dialogs.ask(Dialogs.Kind.PURCHASE, Shell.text("StoreTitle"), Shell.text("StoreQuestion"),
            Shell.text("StoreBuy"), Shell.text("StoreCancel"), answer -> finish(productId, answer));
    }

    private static void finish(String productId, Dialogs.Answer answer) {
        if (answer == Dialogs.Answer.ACCEPTED) {
            KRJniHelper.didPurchaseProduct(productId, nextTransactionId());
        } else if (answer == Dialogs.Answer.DECLINED) {
            KRJniHelper.purchaseProductFailed(productId, Shell.text("StoreCancelled"), USER_CANCEL);
        } else {
            KRJniHelper.purchaseProductFailed(productId, Shell.text("StoreFailed"), PURCHASE_ERROR);
        }
    }

    /**
     * The game grants each id once. The stored count keeps ids apart when the clock repeats, and the time does when the
     * count is lost. Nothing is random, so that a scripted run gives the same save every time.
     */
    private static String nextTransactionId() {
        Path file = Shell.dataFile("sandbox-purchases.txt");
        purchaseCount = Math.max(purchaseCount, readCount(file)) + 1;
        try {
            LocalFiles.writeOwnFile(file, purchaseCount + "\n", StandardOpenOption.TRUNCATE_EXISTING);
        } catch (IOException error) {
            Shell.log("Cannot write " + file + ": " + error);
        }
        return "sandbox-" + Math.round(Shell.now() * 1000) + "-" + purchaseCount;
    }

    private static long readCount(Path file) {
        try {
            return Long.parseLong(LocalFiles.readOwnFile(file).strip());
        } catch (IOException | NumberFormatException noCountYet) {
            return 0;
        }
    }
}
