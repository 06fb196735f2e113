/*
 * Checks that a held button reports one press and one release per hold, whichever way the hold
 * ends. Subscribers append P or R to a journal, so one string comparison covers both the number
 * and the order of the events.
 */
#include "engine/ui/press_button.h"

#include <gtest/gtest.h>

#include <string>

#include "support/engine_fixture.h"

using namespace engine;

namespace {

class PressButtonTest : public test::EngineTest {
protected:
    PressButtonTest() {
        button =
            &scene().CreateGameObject("slide", GameObject::TransformKind::Rect).AddComponent<PressButton>();
        subscriptions.Add(button->pressedEvent, [this] { journal += "P"; });
        subscriptions.Add(button->releasedEvent, [this] { journal += "R"; });
    }
    PressButton* button = nullptr;
    std::string journal;
    Subscriptions subscriptions;
};

TEST_F(PressButtonTest, PressAndReleaseAreReportedOncePerHold) {
    button->Press();
    button->Press();
    EXPECT_TRUE(button->isPressed());
    button->Release();
    button->Release();
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(journal, "PR");
}

TEST_F(PressButtonTest, NonInteractableButtonIgnoresPressesButStillLetsGo) {
    button->Press();
    button->interactable = false;
    // Switching interactable off blocks new presses only. The hold begun earlier still needs its
    // R, or listeners would think it was still down.
    button->Release();
    button->Press();
    EXPECT_EQ(journal, "PR");
    EXPECT_FALSE(button->isPressed());
}

TEST_F(PressButtonTest, HiddenButtonLetsGoAndIgnoresPresses) {
    button->Press();
    button->gameObject().SetActive(false);
    EXPECT_EQ(journal, "PR");
    button->Press();
    EXPECT_EQ(journal, "PR");
    // Showing the button again does not revive the press made while hidden; the next P comes from
    // a new Press.
    button->gameObject().SetActive(true);
    button->Press();
    EXPECT_EQ(journal, "PRP");
}

}  // namespace
