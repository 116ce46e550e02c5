/*
 * Numbers objects upwards from 1 and gives each a token that dies with it.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
ObjectId next_object_id() {
    static ObjectId next = 1;
    return next++;
}
}  // namespace

Object::Object() : _id(next_object_id()), _life(std::make_shared<char>(0)) {}

Object::~Object() = default;

}  // namespace engine
