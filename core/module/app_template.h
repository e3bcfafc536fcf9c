#pragma once

#include <QString>

// The contract of a visual template. One instance of each template lives in the template
// registry for the whole run; screens ask the active template and draw their own look when it
// answers nothing.
class AppTemplate
{
public:
    virtual ~AppTemplate() = default;
    // The name the template is registered and stored under (case-sensitive).
    virtual QString templateName() const = 0;
};
