/*
 * Opens sessions for new, returning and still logged-in users, and turns a bearer token back into
 * a user id. Register, Login and Renew first charge the client's address, then check their input,
 * then go to the store. Failed log-ins are also counted by name and by name with address, and
 * those two counters together decide when a log-in is refused. The store is handed a token's hash,
 * while the token itself goes back to the caller in the grant. The store and the settings are held
 * by reference and must outlive the service.
 */
#include "server/service/AccountService.h"

#include <algorithm>
#include <cctype>

#include "server/auth/SessionToken.h"
#include "server/service/ApiError.h"
#include "server/service/InputRules.h"

namespace catnook::server {
namespace {

std::string Lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes from 0x80 up.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A name that passed CheckUserName holds no newline, so two different pairs of name and address
// cannot give the same key. Login checks the name before it gets here.
std::string NameAtAddress(const std::string& userName, const std::string& clientAddress) {
    return userName + '\n' + clientAddress;
}

ApiError NotAuthenticated() {
    return ApiError(401, "NotAuthenticated", "log in again: the session token is missing, wrong or expired");
}

}  // namespace

// nameAddressFailures_ is never asked how long to wait, only whether a pair is untouched, so its
// own limit refuses nobody.
AccountService::AccountService(Store& store, const Settings& settings, Clock clock)
    : store_(store), settings_(settings), clock_(std::move(clock)), hasher_(settings.hashCost),
      perAddress_(settings.rateLimits.perAddress), nameFailures_(settings.rateLimits.perUserName),
      nameAddressFailures_(1) {}

// Acquire returns a wait only when the key is over its limit; the wait travels in the ApiError as
// its retry time.
void AccountService::Limit(RateLimiter& limiter, const std::string& key) {
    if (auto wait = limiter.Acquire(key, clock_())) {
        throw ApiError(429, "TooManyRequests", "too many attempts; try again later", wait);
    }
}

void AccountService::CheckTitle(const std::string& titleId) const {
    if (titleId != settings_.titleId) {
        throw ApiError(400, "InvalidTitleId", "this server does not serve that title id");
    }
}

// Failures lock a name only for the addresses they came from: the owner,
// from an address that has not failed on it, still gets in with the right
// password while someone else guesses.
void AccountService::CheckNameLock(const std::string& userName, const std::string& clientAddress) {
    const TimePoint now = clock_();
    auto wait = nameFailures_.WaitFor(userName, now);
    // Both conditions are needed: after many failures from address A, a log-in from A gets 429,
    // while one from B, with no failure on this name, goes on to the password check.
    if (wait && !nameAddressFailures_.Untouched(NameAtAddress(userName, clientAddress), now)) {
        throw ApiError(429, "TooManyRequests", "too many failed attempts; try again later", wait);
    }
}

// Records the failure and hands the error back for the caller to throw. What Acquire returns is
// ignored, since the refusal itself is left to CheckNameLock on a later attempt.
ApiError AccountService::Failed(const std::string& userName, const std::string& clientAddress, ApiError error) {
    const TimePoint now = clock_();
    nameFailures_.Acquire(userName, now);
    nameAddressFailures_.Acquire(NameAtAddress(userName, clientAddress), now);
    return error;
}

// Writes the plain token to the caller's string and returns only its hash and expiry for the
// store. The dereference relies on Hash accepting whatever Generate makes.
NewSession AccountService::MakeSession(std::string& token) const {
    token = SessionToken::Generate();
    const auto expires = clock_() + std::chrono::seconds(settings_.tokenLifetimeSeconds);
    return NewSession{*SessionToken::Hash(token), ToUnixMillis(expires)};
}

SessionGrant AccountService::Register(const std::string& userName, const std::string& password,
                                      const std::optional<std::string>& email,
                                      const std::optional<std::string>& titleId,
                                      const std::string& clientAddress) {
    // The address is charged before anything else, so a flood of made-up
    // names still meets a limit.
    Limit(perAddress_, clientAddress);
    if (titleId) CheckTitle(*titleId);
    if (auto problem = InputRules::CheckUserName(userName)) {
        throw ApiError(400, "InvalidUsername", *problem);
    }
    if (auto problem = InputRules::CheckPassword(password, settings_.limits)) {
        throw ApiError(400, "InvalidPassword", *problem);
    }
    // E-mail addresses do not tell case apart, so neither does "taken".
    const std::string address = Lowercase(userName + settings_.mailDomain);
    // Case is ignored on both sides, so a client may send the address with other capitals. The
    // lowercased form is what CreateUser receives, beside the name as typed.
    if (email && Lowercase(*email) != address) {
        throw ApiError(400, "InvalidEmailAddress", "the e-mail must be the user name followed by " +
                                                       settings_.mailDomain);
    }
    SessionGrant grant{"", userName};
    const NewSession session = MakeSession(grant.token);
    // The account and its first session go to the store in one call. No look-up comes first: the
    // store decides whether the name is taken, which leaves no gap here between a check and the
    // insert.
    if (!store_.CreateUser(userName, address, hasher_.Hash(password), session, ToUnixMillis(clock_()))) {
        throw ApiError(409, "EmailAddressNotAvailable", "an account with this user name already exists");
    }
    return grant;
}

SessionGrant AccountService::Login(const std::string& userName, const std::string& password,
                                   const std::string& titleId, const std::string& clientAddress) {
    Limit(perAddress_, clientAddress);
    CheckTitle(titleId);
    // Only the upper bound of a password here: an account made before the
    // lower bound was raised must still get in.
    if (InputRules::CheckUserName(userName) || password.empty() ||
        password.size() > settings_.limits.maxPasswordBytes) {
        throw ApiError(400, "InvalidUsernameOrPassword", "user name or password not valid");
    }
    // Comes before the look-up and the hash check, so a locked-out attempt costs neither, and a
    // right password does not get past the lock.
    CheckNameLock(userName, clientAddress);
    const std::optional<StoredUser> user = store_.FindUser(userName);
    if (!user) {
        // An unknown name counts as a failure just like a wrong password, so probing for names
        // runs into the same lock.
        throw Failed(userName, clientAddress, ApiError(404, "AccountNotFound", "no account has this user name"));
    }
    if (!hasher_.Verify(password, user->passwordHash)) {
        throw Failed(userName, clientAddress,
                     ApiError(401, "InvalidUsernameOrPassword", "user name or password not valid"));
    }
    SessionGrant grant{"", userName};
    // MakeSession fills grant.token while the arguments are evaluated, before AddSession runs. If
    // the store throws, no token is handed out.
    store_.AddSession(user->id, MakeSession(grant.token), ToUnixMillis(clock_()));
    return grant;
}

SessionGrant AccountService::Renew(const std::string& authorization, const std::string& userName,
                                   const std::string& titleId, const std::string& clientAddress) {
    Limit(perAddress_, clientAddress);
    CheckTitle(titleId);
    const std::int64_t userId = Authenticate(authorization);
    // The name must be the token's own: a token never opens another account.
    const std::optional<StoredUser> user = store_.FindUser(userName);
    // An unknown name and a name of another user get the same answer, so a token holder cannot use
    // this call to learn which names exist.
    if (!user || user->id != userId) throw NotAuthenticated();
    SessionGrant grant{"", userName};
    // Adds a session beside the one that was presented; nothing here ends the old one.
    store_.AddSession(userId, MakeSession(grant.token), ToUnixMillis(clock_()));
    return grant;
}

// The scheme must match exactly, capital and single space included. The rest of the header is
// hashed and looked up by that hash with the current time, and each way to fail gives the same
// 401.
std::int64_t AccountService::Authenticate(const std::string& authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    if (!authorization.starts_with(kScheme)) throw NotAuthenticated();
    const auto hash = SessionToken::Hash(authorization.substr(kScheme.size()));
    if (!hash) throw NotAuthenticated();
    const auto user = store_.FindSessionUser(*hash, ToUnixMillis(clock_()));
    if (!user) throw NotAuthenticated();
    return *user;
}

}  // namespace catnook::server
