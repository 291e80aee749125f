<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Requirement</name>
    <message numerus="yes">
        <source>Complete %n rooms</source>
        <translation>
            <numerusform>Complete %n rooms</numerusform>
            <numerusform>Complete %n rooms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuckery::Game</name>
    <message numerus="yes">
        <source>Streak: %n day(s) · %1</source>
        <translation>
            <numerusform>Streak: %n day · %1</numerusform>
            <numerusform>Streak: %n days · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replay · %n day(s) · %1</source>
        <translation>
            <numerusform>Replay · %n day · %1</numerusform>
            <numerusform>Replay · %n days · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 / %n guests</source>
        <translation type="unfinished">
            <numerusform>%1 / %n guests</numerusform>
            <numerusform>%1 / %n guests</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuckery::GuestBook</name>
    <message numerus="yes">
        <source>%1 · %n visit(s)</source>
        <translation>
            <numerusform>%1 · %n visit</numerusform>
            <numerusform>%1 · %n visits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>??? · Unlocks after %n visits</source>
        <translation>
            <numerusform>??? · Unlocks after %n visits</numerusform>
            <numerusform>??? · Unlocks after %n visits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuckery::Home</name>
    <message numerus="yes">
        <source>%1 / %n guests</source>
        <translation>
            <numerusform>%1 / %n guests</numerusform>
            <numerusform>%1 / %n guests</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1/%n daily rooms</source>
        <translation>
            <numerusform>%1/%n daily rooms</numerusform>
            <numerusform>%1/%n daily rooms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tuckery::Streak</name>
    <message numerus="yes">
        <source>%n more day(s) until the Night Owl frame</source>
        <translation>
            <numerusform>%n more day until the Night Owl frame</numerusform>
            <numerusform>%n more days until the Night Owl frame</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more day(s) until the Regular frame</source>
        <translation>
            <numerusform>%n more day until the Regular frame</numerusform>
            <numerusform>%n more days until the Regular frame</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n daily rooms solved</source>
        <translation>
            <numerusform>%n daily rooms solved</numerusform>
            <numerusform>%n daily rooms solved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n to go</numerusform>
            <numerusform>%n to go</numerusform>
        </translation>
    </message>
</context>
</TS>
