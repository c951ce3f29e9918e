#pragma once

namespace catnook {

// Something in the house that answers a tap: a furniture visual or a bowl.
// The tap handler finds it on objects tagged "Item".
class IClick {
public:
    virtual ~IClick() = default;
    virtual void OnClick() = 0;
};

}  // namespace catnook
