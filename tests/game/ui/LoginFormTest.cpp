// The form's line for each answer of the service.
#include "game/ui/LoginForm.h"

#include <gtest/gtest.h>

namespace catnook {
namespace {

// Each row pairs an error with the exact line the login and the register form show for it. A code
// may have its own line in only one form: AccountNotFound is explained at login but gives the
// general "Register Fail!" when registering, and EmailAddressNotAvailable is the other way round.
TEST(LoginForm, EachAnswerHasItsMessage) {
    struct Case {
        BackendErrorCode code;
        int retryAfter;
        const char* login;
        const char* reg;
    };
    const Case cases[] = {
        {BackendErrorCode::InvalidUsernameOrPassword, 0, "Username or password wrong! ", "Register Fail!"},
        {BackendErrorCode::AccountNotFound, 0, "Account doesn't exists!", "Register Fail!"},
        {BackendErrorCode::EmailAddressNotAvailable, 0, "Login Fail!", "Account already exists!"},
        {BackendErrorCode::NetworkError, 0, "The server did not answer. Try again.",
         "The server did not answer. Try again."},
        {BackendErrorCode::TooManyRequests, 42, "Too many tries. Try again in 42 s.", "Too many tries. Try again in 42 s."},
        {BackendErrorCode::ServiceError, 0, "Login Fail!", "Register Fail!"},
    };
    for (const Case& c : cases) {
        BackendError e;
        e.code = c.code;
        // The seconds show up only in the TooManyRequests row, where 42 becomes "Try again in 42
        // s." in both forms.
        e.retryAfterSeconds = c.retryAfter;
        EXPECT_EQ(LoginForm::LoginMessage(e), c.login) << c.login;
        EXPECT_EQ(LoginForm::RegisterMessage(e), c.reg) << c.reg;
    }
}

}  // namespace
}  // namespace catnook
