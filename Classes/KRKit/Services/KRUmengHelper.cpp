/*
 * Turns brace-written attribute lists into engine dictionaries and sends them on through the
 * dictionary overloads of event.
 */
#include "KRKit/Services/KRUmengHelper.h"

using namespace engine;

namespace korvane {
namespace {

Dictionary* toDictionary(KRUmengHelper::Attributes attributes) {
    auto* dictionary = Dictionary::create();
    for (const auto& [key, value] : attributes) dictionary->setString(key.str(), value.str());
    return dictionary;
}

} // namespace

void KRUmengHelper::event(const KRText& id, Attributes attributes) {
    // The dictionary argument selects the overload defined in the header, so this does not call
    // itself.
    event(id, toDictionary(attributes));
}

void KRUmengHelper::event(const KRText& id, Attributes attributes, int number) {
    event(id, toDictionary(attributes), number);
}

void KRUmengHelper::reportImageNotFound(const KRText& path) {
    if (!path.str().empty()) event("ImageNotFound", {{"ImageNotFound", path}});
}

} // namespace korvane
