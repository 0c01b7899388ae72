#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/scene_object.h"

namespace kb {

// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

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
