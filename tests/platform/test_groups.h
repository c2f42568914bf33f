/*
 * Declares one factory per platform test class, each returning a new test object as a plain
 * QObject, so a runner can execute every class without seeing its definition.
 */
#pragma once

#include <QObject>
#include <memory>

namespace trovik::test {

std::unique_ptr<QObject> MakePlacementTest();
std::unique_ptr<QObject> MakeClipboardTest();
std::unique_ptr<QObject> MakeBusyNoticeTest();
std::unique_ptr<QObject> MakeLoadFailureTest();
std::unique_ptr<QObject> MakeOpenersTest();
std::unique_ptr<QObject> MakeSingleInstanceTest();
std::unique_ptr<QObject> MakeKeyboardLayoutTest();
std::unique_ptr<QObject> MakeSpeakerTest();
std::unique_ptr<QObject> MakeX11ChoiceTest();

}  // namespace trovik::test
