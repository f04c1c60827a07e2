<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>No device connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Exe Crash</source>
        <translation>プログラムがクラッシュしました</translation>
    </message>
    <message>
        <source>I&apos;m very sorroy for this crash !</source>
        <translation>前回プログラムが異常終了しました。申し訳ありません。</translation>
    </message>
</context>
</TS>
