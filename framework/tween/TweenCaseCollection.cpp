/*
 * Keeps cases in a plain list so a group started together can be polled, finished or killed as
 * one; null entries are stored and counted but skipped.
 */
#include "framework/tween/TweenCaseCollection.h"

#include <algorithm>
#include <utility>

namespace Zandrel {

void TweenCaseCollection::AddTween(TweenCasePtr tweenCase) {
    tweenCases.push_back(std::move(tweenCase));
    ++tweensCount;
}

// An empty group counts as complete, and so does one holding only null entries.
bool TweenCaseCollection::IsComplete() const {
    return std::all_of(tweenCases.begin(), tweenCases.end(),
                       [](const TweenCasePtr& c) { return !c || c->isCompleted; });
}

void TweenCaseCollection::Kill() {
    for (auto& c : tweenCases)
        if (c) c->Kill();
}

void TweenCaseCollection::Complete() {
    for (auto& c : tweenCases)
        if (c) c->Complete();
}

TweenCaseCollection& operator+(TweenCaseCollection& collection, TweenCasePtr tweenCase) {
    collection.AddTween(std::move(tweenCase));
    return collection;
}

TweenCaseCollectionPtr operator+(const TweenCaseCollectionPtr& collection, TweenCasePtr tweenCase) {
    // With a null collection the case isn't grouped, and null is returned.
    if (collection) collection->AddTween(std::move(tweenCase));
    return collection;
}

}  // namespace Zandrel
