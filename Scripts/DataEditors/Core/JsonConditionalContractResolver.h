#pragma once
#include <optional>

#include "DataEditors/Core/JsonCondition.h"

// Member filter for writing: keeps the marked members whose marker covers every flag of
// `condition`, and unmarked members only with CreateWithoutAttribute.
class JsonConditionalContractResolver {
public:
    JsonCondition condition;
    bool CreateWithoutAttribute;

    constexpr JsonConditionalContractResolver(JsonCondition condition_, bool createWithoutAttribute)
        : condition(condition_), CreateWithoutAttribute(createWithoutAttribute) {}

    bool Keeps(const std::optional<JsonConditionAttribute>& marker) const;
};
