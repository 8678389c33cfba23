#pragma once
// A component that writes every lifecycle callback it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal* j, std::string id) : journal(j), name(std::move(id)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Add(f ? "Focus" : "Unfocus"); }

    void Add(const std::string& what) { journal->push_back(name + ":" + what); }
    Journal* journal;
    std::string name;
};

// Two distinct classes so execution order can differ per class.
class EarlyRecorder : public Recorder { using Recorder::Recorder; };
class LateRecorder : public Recorder { using Recorder::Recorder; };

}  // namespace enginetest
