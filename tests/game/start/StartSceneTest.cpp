// The start scene in the whole game, against a real catnook-server on loopback.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/time/Clock.h"
#include "game/account/DataManager.h"
#include "game/desktop/GameApp.h"
#include "support/LogLines.h"
#include "support/MoveIn.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What a dump shows: each active object's text and sprite, by name.
struct Shown {
    std::string scene;
    // Keyed by name, so of several active objects with the same name only the last one in the dump
    // is kept.
    std::map<std::string, nlohmann::json> objects;
    bool Has(const std::string& name) const { return objects.count(name) != 0; }
    // Gives an empty string both for an object without text and for one that isn't there. Use Has
    // to tell the two apart.
    std::string Text(const std::string& name) const {
        auto it = objects.find(name);
        return it == objects.end() ? "" : it->second.value("text", "");
    }
    std::string Sprite(const std::string& name) const {
        auto it = objects.find(name);
        return it == objects.end() ? "" : it->second.value("sprite", "");
    }
};

// Script lines that fill in both fields. Typed("mika", "pw") gives "tap userNameTxt", "type mika",
// "tap pwTxt" and "type pw". The last line ends with a newline, so more commands can be appended
// directly.
std::string Typed(const std::string& name, const std::string& password) {
    return "tap userNameTxt\ntype " + name + "\ntap pwTxt\ntype " + password + "\n";
}

class StartSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service's own mail domain, the one the game's settings name.
        server_ = std::make_unique<test::ServerProcess>((dir.path() / "server.db").string());
        // A port of 0 means no server to talk to. A fatal failure in SetUp keeps the test body
        // from running.
        ASSERT_GT(server_->Port(), 0);
        url = "http://127.0.0.1:" + std::to_string(server_->Port());
    }
    // The clock is shared by the whole process and the game runs inside it, so it is put back for
    // the next test.
    ~StartSceneTest() override { engine::Clock::Instance().Reset(); }

    // Runs the game on a data folder ("A", "B") with `script`, then a dump; what the dump shows.
    Shown Run(const std::string& device, const std::string& script, const std::string& service = "") {
        // Every call is a complete start and quit of the game. Nothing passes from one run to the
        // next except the device's data folder and what the service has stored, which is how the
        // tests imitate restarts and several devices.
        const fs::path file = dir.path() / "script.txt";
        const fs::path dump = dir.path() / "dump.json";
        // The dump's path is the same for all runs. Without this, a run that wrote no dump would
        // be judged by the previous one's.
        fs::remove(dump);
        // The temporary stream closes at the end of the statement, so the script is completely on
        // disk before the game reads it.
        std::ofstream(file) << script << "dump " << dump.string() << "\nquit\n";
        std::ostringstream out, err;
        const int status = RunGame({"--headless", "--data-dir", Data(device).string(), "--script", file.string(),
                                    "--backend-url", service.empty() ? url : service},
                                   out, err);
        // EXPECT and not ASSERT: the fatal form can't be used in a function that returns a value.
        EXPECT_EQ(status, 0) << err.str();
        Shown shown;
        std::ifstream in(dump);
        // With no dump the result is empty: no scene and no objects, so the caller's own checks
        // fail.
        if (!in) return shown;
        const auto json = nlohmann::json::parse(in);
        shown.scene = json["scene"];
        for (const auto& o : json["objects"]) shown.objects[o["name"]] = o;
        return shown;
    }
    fs::path Data(const std::string& device) const { return dir.path() / ("data" + device); }
    // Registers on the start form and moves into a new house.
    Shown RegisterAndMoveIn(const std::string& device, const std::string& name) {
        // The form opens on log-in, so changeStateBtn has to switch it to registration before the
        // fields are filled; switching afterwards would empty them. The move-in button is the sign
        // that the new account has entered the game.
        return Run(device, "tap changeStateBtn\n" + Typed(name, "secret-pw") + "tap loginBtn\nwaitfor moveInBtn 60\nadvance 0.5\n" + testing_support::kMoveInScript + "advance 1\n");
    }

    // Declared before the server and therefore destroyed after it, so the database's folder still
    // exists while the server object is torn down.
    testing_support::TempFolder dir;
    std::unique_ptr<test::ServerProcess> server_;
    std::string url;
};

TEST_F(StartSceneTest, RegisterPlayAndQuitThenTheNextStartLogsInByTokenToTheSameHouse) {
    const Shown first = RegisterAndMoveIn("A", "mika");
    ASSERT_EQ(first.scene, "Main");
    EXPECT_FALSE(first.Has("moveInBtn"));

    const fs::path account = Data("A") / "account.json";
    struct stat st {};
    ASSERT_EQ(::stat(account.c_str(), &st), 0);
    // Only the owner may read or write the file that holds the token.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Reads the file anew on each call, so the same lambda gives the token before and after the
    // second start.
    const auto token = [&] {
        std::ifstream in(account);
        return nlohmann::json::parse(in).at("token").get<std::string>();
    };
    const std::string firstToken = token();
    // No password anywhere in the data folder.
    for (const auto& entry : fs::recursive_directory_iterator(Data("A"))) {
        if (!entry.is_regular_file()) continue;
        // Every file is searched as raw bytes, whatever its format, so a password inside a save or
        // a log would be found as well.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.find("secret-pw"), std::string::npos) << entry.path();
    }

    testing_support::LogLines log;
    // No name or password is typed here: the remembered token alone must lead into the game. The
    // log is captured from just before this run, so the first one can't supply the expected line.
    const Shown again = Run("A", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\n");
    EXPECT_EQ(again.scene, "Main");
    EXPECT_FALSE(again.Has("moveInBtn")) << "the same house, not a new one";
    EXPECT_FALSE(again.Has("loginBtn"));
    EXPECT_TRUE(log.HasInfo("Login Complete"));
    EXPECT_EQ(again.Text("id"), "mika") << "the settings show the account";
    EXPECT_NE(token(), firstToken) << "a log-in by token remembers the fresh one";
}

TEST_F(StartSceneTest, TheFormShowsWhatTheServiceAnsweredAndStaysOpen) {
    // Made on device A, while the cases run on B, which has no account of its own and so always
    // opens on the form.
    ASSERT_EQ(RegisterAndMoveIn("A", "nori").scene, "Main");
    struct Case {
        const char* what;
        std::string script;
        const char* says;
    };
    const Case cases[] = {
        {"name taken", "tap changeStateBtn\n" + Typed("nori", "other-pw"), "Account already exists!"},
        {"wrong password", Typed("nori", "wrong-pw"), "Username or password wrong! "},
        {"unknown account", Typed("nobody", "secret-pw"), "Account doesn't exists!"},
        {"refused name", "tap changeStateBtn\n" + Typed("no_way!", "secret-pw"), "Register Fail!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends without a log-in, so nothing is remembered on B and the next case finds
        // the form again.
        const Shown shown = Run("B", c.script + "tap loginBtn\nwaitfor errorText 60\n");
        EXPECT_EQ(shown.scene, "Start") << "the game is entered only by logging in or registering";
        EXPECT_EQ(shown.Text("errorText"), c.says);
        EXPECT_FALSE(shown.Has("loadGo"));
    }
    // Switching between log-in and registration empties both fields.
    const Shown switched = Run("B", Typed("nori", "secret-pw") + "tap changeStateBtn\n");
    // Both fields were typed into just before the switch, so empty text shows they were cleared.
    EXPECT_EQ(switched.Text("userNameShown"), "");
    EXPECT_EQ(switched.Text("pwShown"), "");
    EXPECT_EQ(switched.Text("loginLabel"), "Register");
}

TEST_F(StartSceneTest, EnterOnTheFormPressesItsButtonFromEitherField) {
    // Registration typed with Tab between the fields and sent by Enter from the password.
    const Shown registered = Run("A", "tap changeStateBtn\ntap userNameTxt\ntype kiri\nkey Tab\ntype secret-pw\n"
                                      "key Enter\nwaitfor moveInBtn 60\n");
    // No button was tapped after typing: the Enter key alone sent the registration.
    EXPECT_EQ(registered.scene, "Main");
    EXPECT_TRUE(registered.Has("moveInBtn")) << "a new account opens on the first-run choice";

    // A log-in sent by Enter from the name field shows what the service answered.
    const Shown refused = Run("B", "tap pwTxt\ntype wrong-pw\ntap userNameTxt\ntype kiri\nkey Enter\n"
                                   "waitfor errorText 60\n");
    // The password is typed first and the name last, so the name field has the focus when Enter is
    // pressed.
    EXPECT_EQ(refused.scene, "Start");
    EXPECT_EQ(refused.Text("errorText"), "Username or password wrong! ");

    // Enter on an empty form still asks, as the button does, and the form stays open.
    const Shown empty = Run("B", "advance 0.5\nkey Enter\nwaitfor errorText 60\n");
    EXPECT_EQ(empty.scene, "Start");
    // Only the presence of a message is required here, not its wording.
    EXPECT_TRUE(empty.Has("errorText"));
    EXPECT_TRUE(empty.Has("loginBtn"));
}

TEST_F(StartSceneTest, AHouseMovesFromDeviceToDeviceAndBackAndOpensWithoutNetwork) {
    ASSERT_EQ(RegisterAndMoveIn("A", "sumi").scene, "Main");
    // Device B logs in to the same account: the house, not the first-run choice; it turns the sound off.
    const Shown b = Run("B", Typed("sumi", "secret-pw") + "tap loginBtn\nwaitfor menuBtn 60\nadvance 1\n" +
                                 "tap menuBtn\ntap settingBtn\nadvance 0.5\ntap soundBtn\nadvance 0.5\n");
    ASSERT_EQ(b.scene, "Main");
    EXPECT_FALSE(b.Has("moveInBtn"));
    // The sound setting serves as the marker that shows which copy of the save a device is using.
    EXPECT_EQ(b.Sprite("soundBtn"), "ui/icons/sound_off");

    // Back on A the newer cloud copy wins; the save it replaced is kept.
    EXPECT_EQ(Run("A", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\n").Sprite("soundBtn"),
              "ui/icons/sound_off");
    // A further start on A, when both copies already agree. It opens the list of backups made
    // earlier.
    const Shown a = Run("A", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\ntap backupBtn\nadvance 0.5\n");
    // Matches only the fixed middle of the text, since the number of hearts before it and the time
    // after it vary.
    EXPECT_NE(a.Text("backupTxt0").find("hearts, 1 cat\nlast played "), std::string::npos) << a.Text("backupTxt0");
    // A has started several times, but only the start that replaced its save may have made a
    // backup.
    EXPECT_FALSE(a.Has("backupTxt1"));
    // Restoring it brings A's own sound setting back, and the cloud takes it.
    const Shown restored = Run("A", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\ntap backupBtn\n"
                                    "advance 0.5\ntap restoreBtn0\nadvance 1\ntap menuBtn\ntap settingBtn\nadvance 0.5\n");
    // The sound is on again, as it was when A first saved. The next run on B checks that the
    // restored save also reached the service and won there.
    EXPECT_EQ(restored.Sprite("soundBtn"), "ui/icons/sound_on");
    EXPECT_EQ(Run("B", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\n").Sprite("soundBtn"),
              "ui/icons/sound_on");
    // Turned off again on B, for the start without network below.
    Run("B", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\ntap soundBtn\nadvance 0.5\n");

    // B's state came from the cloud; without network it opens the same house, not a new player.
    testing_support::LogLines log;
    // "none" as the service address runs the game without a network.
    const Shown offline = Run("B", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\n", "none");
    EXPECT_EQ(offline.scene, "Main");
    EXPECT_FALSE(offline.Has("moveInBtn"));
    EXPECT_EQ(offline.Sprite("soundBtn"), "ui/icons/sound_off");
    // Playing from the local save doesn't count as being logged in, even though the log names the
    // save's account.
    EXPECT_EQ(offline.Text("id"), "Not Logged In!");
    EXPECT_TRUE(log.HasInfo("Loading the save of \"sumi\""));
    EXPECT_FALSE(log.HasInfo("New player"));
}

TEST_F(StartSceneTest, TheGamesAccountWindowSavesPostsThenStartsAgainWithTheOtherAccount) {
    // Registered on another device first, so this account has a house of its own and the switch on
    // A can't end at the first-run choice.
    ASSERT_EQ(RegisterAndMoveIn("B", "other").scene, "Main");
    ASSERT_EQ(RegisterAndMoveIn("A", "first").scene, "Main");
    testing_support::LogLines log;
    // Logs in from the settings inside the running game. Waiting for the loading text and then for
    // the menu button makes sure that the restart has happened before the settings are read.
    const Shown shown = Run("A", "advance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\ntap copyBtn\nadvance 0.5\n" +
                                     Typed("other", "secret-pw") +
                                     "tap loginBtn\nwaitfor loadingTxt 60\nwaitfor menuBtn 60\nadvance 1\n" +
                                     "tap menuBtn\ntap settingBtn\nadvance 0.5\n");
    EXPECT_EQ(shown.scene, "Main");
    EXPECT_EQ(shown.Text("id"), "other");
    EXPECT_FALSE(shown.Has("moveInBtn")) << "the other account's house";
    // The game was saved and posted before the log-in, and the start scene logged the new account in.
    // The first line from `from` on that starts with `line`; the log's end when none does.
    const auto after = [&](size_t from, const std::string& line) {
        // Only the start of a line is compared, so "Complete" doesn't match "Login Complete".
        for (size_t i = from; i < log.infos.size(); ++i)
            if (log.infos[i].rfind(line, 0) == 0) return i;
        return log.infos.size();
    };
    const size_t saved = after(0, "Saved the game of \"first\"");
    const size_t posted = after(saved, "Complete");
    const size_t loggedIn = after(posted, "Login Success");
    // Each search begins where the previous one ended, which checks the order as well as the
    // presence. If one line is missing, the log's size is passed along the chain and this
    // comparison fails.
    EXPECT_LT(after(loggedIn, "Login Complete"), log.infos.size());
    std::ifstream in(Data("A") / "account.json");
    EXPECT_EQ(nlohmann::json::parse(in).at("userName"), "other");
}

TEST_F(StartSceneTest, ARefusedTokenShowsTheFormWithTheNameFilledIn) {
    ASSERT_EQ(RegisterAndMoveIn("A", "kiri").scene, "Main");
    // Keeps the name but puts in a token the service never issued, so the automatic log-in is
    // refused.
    std::ofstream(Data("A") / "account.json") << R"({"userName":"kiri","token":"no-longer-good"})";
    // Widens the file's permissions on purpose. The check after the run shows that the game
    // narrows them to the owner again.
    fs::permissions(Data("A") / "account.json", fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
    const Shown shown = Run("A", "");
    EXPECT_EQ(fs::status(Data("A") / "account.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(shown.scene, "Start");
    // The name comes from the account file, as nothing was typed in this run.
    EXPECT_EQ(shown.Text("userNameShown"), "kiri");
    EXPECT_TRUE(shown.Has("loginBtn"));
}

TEST_F(StartSceneTest, WithoutAServiceTheGameStartsOfflineWithoutAForm) {
    int closedPort = 0;
    {
        // Binding finds a free port, and the end of the block releases it. The address is then
        // well formed but has nobody listening on it.
        httplib::Server probe;
        closedPort = probe.bind_to_any_port("127.0.0.1");
    }
    // No service at all and a service that can't be reached must look the same to the player. Both
    // rounds share one data folder; the first quits without moving in, so the second still sees a
    // new player.
    for (const std::string& service : {std::string("none"), "http://127.0.0.1:" + std::to_string(closedPort)}) {
        SCOPED_TRACE(service);
        const Shown shown = Run("C", "advance 0.5\n", service);
        EXPECT_EQ(shown.scene, "Main");
        EXPECT_TRUE(shown.Has("moveInBtn")) << "the account-less new player";
        EXPECT_FALSE(shown.Has("loginBtn"));
    }
}

TEST_F(StartSceneTest, AnAutomaticLogInWaitsAsToldAfterTooManyTriesAndGoesOfflineOnAFailure) {
    // A remembered account on a device with its own save, made with the real service.
    ASSERT_EQ(RegisterAndMoveIn("A", "yuki").scene, "Main");
    struct Case {
        const char* what;
        std::vector<int> answers;  // the token log-in's statuses, one per try
        bool loggedIn;
    };
    const Case cases[] = {
        {"too many tries, then in", {429, 200}, true},
        {"the service fails", {503}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        httplib::Server fake;
        // Counted on the fake server's thread and read by the test, hence atomic.
        std::atomic<size_t> tries{0};
        fake.Get("/healthz", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"status":"ok"})", "application/json");
        });
        fake.Post("/v1/login/token", [&](const httplib::Request&, httplib::Response& res) {
            // Takes the answers in turn and repeats the last one once they run out. With {429,
            // 200} the first try gets 429, and the second and any later ones get 200.
            const int status = c.answers[std::min(tries++, c.answers.size() - 1)];
            res.status = status;
            if (status == 429) {
                // The waiting time the game has to respect, in seconds. It is the "1 s" expected
                // in the log below.
                res.set_header("Retry-After", "1");
                res.set_content(R"({"error":"TooManyRequests","message":"slow down"})", "application/json");
            } else if (status == 200) {
                res.set_content(R"({"token":"fresh-token","username":"yuki"})", "application/json");
            } else {
                res.set_content(R"({"error":"ServiceUnavailable","message":"down"})", "application/json");
            }
        });
        // The fake service holds no saved game, so the house seen below comes from the device's
        // own save.
        fake.Get("/v1/data", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"data":{}})", "application/json");
        });
        fake.Post("/v1/data", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"dataVersion":1})", "application/json");
        });
        // Bound before the thread starts, so the port is known and already taken when the game
        // connects.
        const int port = fake.bind_to_any_port("127.0.0.1");
        std::thread serving([&] { fake.listen_after_bind(); });

        testing_support::LogLines log;
        const Shown shown = Run("A", "waitfor menuBtn 60\nadvance 0.5\ntap menuBtn\ntap settingBtn\nadvance 0.5\n",
                                "http://127.0.0.1:" + std::to_string(port));
        // Stopped and joined before the checks and before the end of the round, because the
        // handlers refer to the round's local variables.
        fake.stop();
        serving.join();
        // Exactly one try per listed answer: the 429 is followed by a second try, while the 503
        // isn't repeated and the game goes offline at once.
        EXPECT_EQ(tries.load(), c.answers.size());
        EXPECT_EQ(shown.scene, "Main");
        EXPECT_FALSE(shown.Has("moveInBtn")) << "the account's own house either way";
        EXPECT_EQ(shown.Text("id"), c.loggedIn ? "yuki" : "Not Logged In!");
        // The waiting message must appear in the first case and must be absent in the second.
        EXPECT_EQ(log.HasInfo("Login refused for too many tries: again in 1 s"), c.answers.front() == 429);
    }
}

TEST_F(StartSceneTest, ALogInTheServiceNeverAnswersSaysSoAndTheFormStaysUsable) {
    // Answers its health check, takes log-ins and never answers them (until the test ends).
    httplib::Server silent;
    std::mutex mutex;
    std::condition_variable release;
    // Guarded by the mutex. It tells the waiting handler that the test is over.
    bool ending = false;
    silent.Get("/healthz", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"ok"})", "application/json");
    });
    silent.Post("/v1/login", [&](const httplib::Request&, httplib::Response&) {
        std::unique_lock lock(mutex);
        // Holds the request open without an answer. The limit of ten seconds lets the handler
        // finish even if nobody wakes it, and it is far longer than the game's own limit set
        // below.
        release.wait_for(lock, 10s, [&] { return ending; });
    });
    const int port = silent.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { silent.listen_after_bind(); });
    // The limit is shared by the whole process, so the old value is kept and put back once the run
    // is over.
    const auto oldLimit = DataManager::AnswerTimeout;
    DataManager::AnswerTimeout = 300ms;

    const Shown shown = Run("D", Typed("mika", "secret-pw") + "tap loginBtn\nwaitfor errorText 60\n",
                            "http://127.0.0.1:" + std::to_string(port));
    EXPECT_EQ(shown.scene, "Start");
    // The game gives up by itself after its limit, while the request is still open on the server.
    EXPECT_EQ(shown.Text("errorText"), "The server did not answer. Try again.");
    EXPECT_FALSE(shown.Has("loadGo"));
    EXPECT_EQ(shown.Text("userNameShown"), "mika") << "the typed values stay";

    DataManager::AnswerTimeout = oldLimit;
    {
        std::lock_guard lock(mutex);
        // Set under the lock, so the handler either sees it before it starts waiting or is woken
        // by the notify that follows.
        ending = true;
    }
    // Has to come before stop and join: the serving thread can't finish while a handler is still
    // waiting, and the join would last until the handler's ten seconds are over.
    release.notify_all();
    silent.stop();
    serving.join();
}

}  // namespace
}  // namespace catnook
