#pragma once
// The data layer's picture operations work on the current animal
// (publicVar.A). A window showing another animal (the record window's own)
// makes that animal the current one for the span of such an operation; the
// current animal comes back when the scope ends, also on an exception.

#include "data/publicvar.h"

#include <memory>
#include <utility>

class Animal;

class CurrentAnimalScope {
public:
    explicit CurrentAnimalScope(std::shared_ptr<Animal> animal) : saved_(std::move(publicVar.A))
    {
        publicVar.A = std::move(animal);
    }
    ~CurrentAnimalScope() { publicVar.A = std::move(saved_); }
    CurrentAnimalScope(const CurrentAnimalScope&) = delete;
    CurrentAnimalScope& operator=(const CurrentAnimalScope&) = delete;

private:
    std::shared_ptr<Animal> saved_;
};
