<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="sv_SE">
<context>
    <name>texts</name>
    <message>
        <source>Spara ändringar</source>
        <translation>Save changes</translation>
    </message>
</context>
</TS>
