#pragma once

#include <google/protobuf/message.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace devserver {

/// One message of each state type, kept in one file. Changes count only once they are committed.
class SavedState {
public:
    /// Reads the file if it exists, and throws `std::runtime_error` if it is unreadable. An empty path saves nothing.
    explicit SavedState(std::filesystem::path file);

    /// Empty at first. Keep the reference no longer than the next commit or rollback.
    template <class State>
    State& get() {
        return static_cast<State&>(open(State::default_instance()));
    }

    /// The same for a type that is known only at run time.
    google::protobuf::Message& open(const google::protobuf::Message& prototype);

    /// Replaces the file in one step, if anything changed.
    void commit();
    /// Goes back to the last commit.
    void rollback();

private:
    void write() const;

    std::filesystem::path file_;
    std::map<std::string, std::string> committed_;
    std::map<std::string, std::unique_ptr<google::protobuf::Message>> open_;
};

}  // namespace devserver
