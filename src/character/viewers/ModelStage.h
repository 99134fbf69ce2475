#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace Morvex {
class Camera;
}

namespace Tavlo {

/// What the viewers share that show a model on a stage of their own, far from the scene: the stage, its cameras and the
/// model's place on it. The stage goes with the viewer, and takes what stands on it along.
class ModelStage {
public:
    static void Describe(Morvex::Fields<ModelStage>& fields);

    float scale() const { return _scale; }
    void SetScale(float scale);
    Morvex::Vector3 offset() const { return _offset; }
    void SetOffset(Morvex::Vector3 offset);
    Morvex::Vector3 angles() const { return _angles; }
    void SetAngles(Morvex::Vector3 angles);
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic);
    const Morvex::Ref<Morvex::GameObject>& model() const { return _model; }

    bool _enableRotate = true;

protected:
    /// The stages of one kind of viewer: numbered, in a row, under one root that outlasts the scenes.
    struct Row {
        std::string rootName;
        std::string stagePrefix;
        Morvex::Vector3 first;
        Morvex::Vector3 spacing;
        Morvex::Ref<Morvex::GameObject> _globalUIModelRoot;
        int _globalModelIndex = 0;
    };

    ~ModelStage();

    /// Made on first need, and then as active as asked.
    Morvex::Ref<Morvex::Transform> Stage(Row& row, bool active);
    void SetStageActive(bool active);
    void DestroyStage();
    /// At the stage's origin, looking at the model.
    Morvex::Ref<Morvex::Camera> AddCamera(const Morvex::Ref<Morvex::Transform>& stage, std::string name, float farPlane,
                                          int cullingMask);
    /// Gives `node` the offset, the scale and the angles.
    void Place(Morvex::Transform& node) const;

    Morvex::Ref<Morvex::GameObject> _model;

private:
    /// What the offset, the scale and the angles apply to; may be none.
    virtual Morvex::Ref<Morvex::Transform> PlacedNode() = 0;

    float _scale = 1;
    Morvex::Vector3 _offset{0, -1, 3.73f};
    Morvex::Vector3 _angles{0, 180, 0};
    bool _orthographic = false;
    int _modelIndex = -1;
    Morvex::Ref<Morvex::GameObject> _modelRoot;
    std::vector<Morvex::Ref<Morvex::Camera>> _cameras;
};

}  // namespace Tavlo
