#pragma once
// A group of cases started together, tested for completion and killed together.

#include <memory>
#include <vector>

#include "framework/tween/TweenCase.h"

namespace Zandrel {

class TweenCaseCollection {
public:
    void AddTween(TweenCasePtr tweenCase);
    // True when every case added has completed (a killed case never does).
    bool IsComplete() const;
    void Kill();
    void Complete();

    const std::vector<TweenCasePtr>& TweenCases() const { return tweenCases; }

    std::vector<TweenCasePtr> tweenCases;
    int tweensCount = 0;
};

using TweenCaseCollectionPtr = std::shared_ptr<TweenCaseCollection>;

TweenCaseCollection& operator+(TweenCaseCollection& collection, TweenCasePtr tweenCase);
TweenCaseCollectionPtr operator+(const TweenCaseCollectionPtr& collection, TweenCasePtr tweenCase);

}  // namespace Zandrel
