#pragma once

#include <QString>

// Gives a control or an action its object name as it is built, so it can be found by name.
template <class Object> Object* named(Object* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}
