#include "KRKit/Json/KRJsonBase.h"

using namespace engine;

namespace korvane {

void KRJsonBase::addError(KRJsonError code, std::string message) {
    const auto userInfo = makeOwned<Dictionary>();
    userInfo->setString(KRLocalizedDescriptionKey, std::move(message));
    errorTrace_.push_back(makeOwned<KRError>(KRJsonErrorDomain, static_cast<int>(code), userInfo));
}

void KRJsonBase::beginRun() {
    clearErrorTrace();
    depth_ = 0;
}

bool KRJsonBase::fail(KRJsonError code, std::string message) {
    addError(code, std::move(message));
    return false;
}

bool KRJsonBase::enterContainer() {
    ++depth_;
    return maxDepth_ == 0 || depth_ <= maxDepth_ || fail(KRJsonError::Depth, "Nested too deep");
}

} // namespace korvane
