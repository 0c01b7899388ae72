#pragma once

#include "engine/core/scene_object.h"
#include "foundation/type_name.h"

namespace kb {

// A component that makes itself, on an object named after its class, the first time it is asked for.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = SceneObject::Create(TypeName(typeid(T))).template Add<T>();
        return *_instance;
    }

protected:
    static inline Handle<T> _instance;
};

}  // namespace kb
