#pragma once
// Points PdGetAppModel() at a test's own model for the life of this object, so that the code under
// test neither sees nor leaves behind the process-wide model's state. The model reached before
// comes back on destruction, so setters nest.

#include "app_model/app_model.h"

class ScopedAppModel {
public:
    explicit ScopedAppModel(PdAppModel& model) : m_previous(PdSetAppModel(&model)) {}
    ~ScopedAppModel() { PdSetAppModel(m_previous); }
    ScopedAppModel(const ScopedAppModel&) = delete;
    ScopedAppModel& operator=(const ScopedAppModel&) = delete;

private:
    PdAppModel* m_previous;
};
