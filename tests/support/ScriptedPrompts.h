#pragma once

#include "platform/Prompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>

namespace mca {

// Gives the answers and files that the test has queued, and records what the user was told and asked.
class CScriptedPrompts final : public CPrompts
{
public:
    std::deque<Answer> answers; // a question without one fails the test
    std::deque<Path> files;     // without one the dialog is cancelled

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::string lastCaption;
    CFileRequest lastFileRequest;
    int beeps = 0;

    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

    void ShowMessage(const std::string& text, const std::string& caption) override
    {
        messages.push_back(text);
        lastCaption = caption;
    }

    void ShowMessageLater(const std::string& text) override { ShowMessage(text, kApplicationName); }

    Answer Ask(const std::string& question, const std::string& caption, Buttons) override
    {
        questions.push_back(question);
        lastCaption = caption;
        EXPECT_FALSE(answers.empty()) << "Unexpected question: " << question;
        return TakeFirst(answers).value_or(Answer::No);
    }

    std::optional<Path> ChooseFile(const CFileRequest& request) override
    {
        lastFileRequest = request;
        return TakeFirst(files);
    }

    void Beep() override { ++beeps; }

private:
    template <typename T>
    static std::optional<T> TakeFirst(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        T first = queue.front();
        queue.pop_front();
        return first;
    }
};

} // namespace mca
