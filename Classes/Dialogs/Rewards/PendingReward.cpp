/*
 * Holds the crediting step as a callback that is emptied on first use, so later triggers find
 * nothing to do.
 */
#include "Dialogs/Rewards/PendingReward.h"

#include "Foundation/App/GameApplication.h"
#include "Foundation/Save/DataSource.h"

PendingReward* PendingReward::addTo(Node* dialog, std::function<void()> credit) {
    auto* reward = engine::make<PendingReward>(std::move(credit));
    dialog->addChild(reward);
    return reward;
}

PendingReward::PendingReward(std::function<void()> credit) : credit_(std::move(credit)) {
    observe(kNotificationApplicationDidEnterBackground, [this](Object*) { settle(); });
}

void PendingReward::settle() {
    if (!credit_) return;
    // Emptied before it runs, so a settle from inside the callback cannot credit twice.
    std::exchange(credit_, nullptr)();
    DataSource::saveDataSource();
}

void PendingReward::onExit() {
    settle();
    Node::onExit();
}
