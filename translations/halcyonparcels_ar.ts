<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Console</name>
    <message>
        <source>Progress: %1%</source>
        <translation>التقدم: %1%</translation>
    </message>
    <message>
        <source>a file vanished, could not be read or could not be stored</source>
        <translation>اختفى ملف أو تعذّرت قراءته أو تعذّر حفظه</translation>
    </message>
    <message>
        <source>a file changed its size while it went out</source>
        <translation>تغيّر حجم ملف أثناء إرساله</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>انقطع الاتصال</translation>
    </message>
    <message>
        <source>fewer bytes went over than announced</source>
        <translation>نُقل عدد من البايتات أقل من المُعلَن</translation>
    </message>
    <message>
        <source>the receiver did not confirm that it stored everything</source>
        <translation>لم يؤكد المستقبِل أنه حفظ كل شيء</translation>
    </message>
    <message>
        <source>the peer stopped answering</source>
        <translation>توقف الطرف الآخر عن الاستجابة</translation>
    </message>
    <message>
        <source>the sender sent more than the size that was accepted</source>
        <translation>أرسل المرسِل أكثر من الحجم المقبول</translation>
    </message>
    <message>
        <source>files or folders were left out</source>
        <translation>تُركت ملفات أو مجلدات</translation>
    </message>
    <message>
        <source>another send is running</source>
        <translation>هناك إرسال آخر قيد التشغيل</translation>
    </message>
    <message>
        <source>nothing to send</source>
        <translation>لا شيء للإرسال</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>لا يوجد اتصال</translation>
    </message>
    <message>
        <source>another transfer was being received</source>
        <translation>كان يجري استقبال نقل آخر</translation>
    </message>
    <message>
        <source>no store directory</source>
        <translation>لا يوجد مجلد للحفظ</translation>
    </message>
    <message>
        <source>the sender speaks another version of the protocol</source>
        <translation>يستخدم المرسِل إصدارًا آخر من البروتوكول</translation>
    </message>
    <message>
        <source>not accepted (AskBeforeReceiving is on, and nobody here can answer)</source>
        <translation>لم يُقبل (AskBeforeReceiving مفعّل ولا أحد هنا يستطيع الرد)</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Transfer from %1: complete</source>
        <translation>النقل من %1: مكتمل</translation>
    </message>
    <message>
        <source>Transfer from %1: not complete (%2)</source>
        <translation>النقل من %1: غير مكتمل (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: refused (%2)</source>
        <translation>النقل من %1: مرفوض (%2)</translation>
    </message>
    <message>
        <source>Transfer from %1: stopped</source>
        <translation>النقل من %1: أُوقف</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please, select files -&gt;</source>
        <translation>الرجاء اختيار ملفات &lt;-</translation>
    </message>
    <message>
        <source>Selected: files: %d; folders: %d</source>
        <translation>المحدد: ملفات: %d؛ مجلدات: %d</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>أُلغي.</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and quit?</source>
        <translation>يجري نقل الآن. أتريد إيقافه والخروج؟</translation>
    </message>
    <message>
        <source>Not found: </source>
        <translation>غير موجود: </translation>
    </message>
    <message>
        <source>Path too long: </source>
        <translation>المسار طويل جدًا: </translation>
    </message>
    <message>
        <source> (%d more left out)</source>
        <translation> (تُرك %d آخرون)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Cannot open the store folder </source>
        <translation>تعذّر فتح مجلد الحفظ </translation>
    </message>
    <message>
        <source>Moves files and folders between two computers on one network.</source>
        <translation>ينقل الملفات والمجلدات بين حاسوبين على شبكة واحدة.</translation>
    </message>
    <message>
        <source>Made by the Halcyonparcels developers.</source>
        <translation>من إعداد مطوري Halcyonparcels.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <source>A file could not be read.</source>
        <translation>تعذّرت قراءة ملف.</translation>
    </message>
    <message>
        <source>A file could not be stored.</source>
        <translation>تعذّر حفظ ملف.</translation>
    </message>
    <message>
        <source>A file changed while it was sent.</source>
        <translation>تغيّر ملف أثناء إرساله.</translation>
    </message>
    <message>
        <source>The connection was lost before the end.</source>
        <translation>انقطع الاتصال قبل النهاية.</translation>
    </message>
    <message>
        <source>The other computer stopped answering.</source>
        <translation>توقف الحاسوب الآخر عن الاستجابة.</translation>
    </message>
    <message>
        <source>The sender sent more than the size you accepted.</source>
        <translation>أرسل المرسِل أكثر من الحجم الذي قبلته.</translation>
    </message>
    <message>
        <source>The recipient did not confirm that it stored everything.</source>
        <translation>لم يؤكد المستلم أنه حفظ كل شيء.</translation>
    </message>
    <message>
        <source>Some files or folders were left out.</source>
        <translation>تُركت بعض الملفات أو المجلدات.</translation>
    </message>
    <message>
        <source>Fewer bytes went over than were announced.</source>
        <translation>نُقل عدد من البايتات أقل مما أُعلن.</translation>
    </message>
    <message>
        <source>Fewer bytes arrived than were announced.</source>
        <translation>وصل عدد من البايتات أقل مما أُعلن.</translation>
    </message>
    <message>
        <source>No files were chosen.</source>
        <translation>لم تُختر أي ملفات.</translation>
    </message>
    <message>
        <source>The recipient could not be reached.</source>
        <translation>تعذّر الوصول إلى المستلم.</translation>
    </message>
    <message>
        <source>No store folder is set.</source>
        <translation>لم يُحدَّد مجلد للحفظ.</translation>
    </message>
    <message>
        <source>The sender runs an old version of the program.</source>
        <translation>يستخدم المرسِل إصدارًا قديمًا من البرنامج.</translation>
    </message>
    <message>
        <source>Files sent</source>
        <translation>أُرسلت الملفات</translation>
    </message>
    <message>
        <source>Files received</source>
        <translation>استُلمت الملفات</translation>
    </message>
    <message>
        <source>Every file went over.</source>
        <translation>نُقلت جميع الملفات.</translation>
    </message>
    <message>
        <source>Every file arrived in the store folder.</source>
        <translation>وصلت جميع الملفات إلى مجلد الحفظ.</translation>
    </message>
    <message>
        <source>Some files were not sent</source>
        <translation>لم تُرسل بعض الملفات</translation>
    </message>
    <message>
        <source>Some files were not received</source>
        <translation>لم تُستلم بعض الملفات</translation>
    </message>
    <message>
        <source>Sending failed</source>
        <translation>فشل الإرسال</translation>
    </message>
    <message>
        <source>Receiving failed</source>
        <translation>فشل الاستلام</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Wait...</source>
        <translation>انتظر…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Analyzing selected files and foldes...</source>
        <translation>جارٍ تحليل الملفات والمجلدات المحددة…</translation>
    </message>
    <message>
        <source>Your IP:</source>
        <translation>عنوان IP الخاص بك:</translation>
    </message>
    <message>
        <source>Recepient IP:</source>
        <translation>عنوان IP للمستلم:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Send file</source>
        <translation>إرسال ملف</translation>
    </message>
    <message>
        <source>File store path:</source>
        <translation>مسار حفظ الملفات:</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>Request IP</source>
        <translation>طلب عنوان IP</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Open store folder</source>
        <translation>فتح مجلد الحفظ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>تقدم النقل</translation>
    </message>
    <message>
        <source>Advertisement</source>
        <translation>إعلان</translation>
    </message>
    <message>
        <source>Selected files and folders</source>
        <translation>الملفات والمجلدات المحددة</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>الملفات والمجلدات</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>Add files</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>المجموع: </translation>
    </message>
    <message>
        <source> and %d folder</source>
        <translation> و%d مجلد</translation>
    </message>
    <message>
        <source> and %d folders</source>
        <translation> و%d مجلدات</translation>
    </message>
    <message>
        <source>Choose files</source>
        <translation>اختيار الملفات</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>%1 wants to send you %2. Accept?</source>
        <translation>يريد %1 أن يرسل إليك %2. أتقبل؟</translation>
    </message>
    <message>
        <source>A computer</source>
        <translation>حاسوب</translation>
    </message>
    <message>
        <source>A send is already running.</source>
        <translation>هناك إرسال قيد التشغيل بالفعل.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Menubar failed</source>
        <translation>فشل شريط القوائم</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
</context>
<context>
    <name>StorePicker</name>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Cannot make a new folder in %1: %2</source>
        <translation>تعذّر إنشاء مجلد جديد في %1: %2</translation>
    </message>
    <message>
        <source>Store folder</source>
        <translation>مجلد الحفظ</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>اختيار مجلد</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>Sender using old version of program. It must be updated.</source>
        <translation>يستخدم المرسِل إصدارًا قديمًا من البرنامج. يجب تحديثه.</translation>
    </message>
    <message>
        <source>Transfer not accepted.</source>
        <translation>لم يُقبل النقل.</translation>
    </message>
    <message>
        <source>Receiving complete.</source>
        <translation>اكتمل الاستلام.</translation>
    </message>
    <message>
        <source>Some files may not received.</source>
        <translation>ربما لم تُستلم بعض الملفات.</translation>
    </message>
    <message>
        <source>Recepient IP received</source>
        <translation>استُلم عنوان IP للمستلم</translation>
    </message>
    <message>
        <source>Receiving (%1 kb/sec)</source>
        <translation>جارٍ الاستلام (%1 ك.ب/ث)</translation>
    </message>
    <message>
        <source>You must set store path first.</source>
        <translation>يجب تحديد مسار الحفظ أولًا.</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>جارٍ الاستلام</translation>
    </message>
    <message>
        <source>Cannot start server</source>
        <translation>تعذّر تشغيل الخادم</translation>
    </message>
    <message>
        <source>Server starting</source>
        <translation>جارٍ تشغيل الخادم</translation>
    </message>
    <message>
        <source>Server running</source>
        <translation>الخادم يعمل</translation>
    </message>
    <message>
        <source>Sending (%1 kb/sec)</source>
        <translation>جارٍ الإرسال (%1 ك.ب/ث)</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>جارٍ التحضير…</translation>
    </message>
    <message>
        <source>You must choose files.</source>
        <translation>يجب اختيار ملفات.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>جارٍ الإرسال</translation>
    </message>
    <message>
        <source>Some files may not sent.</source>
        <translation>ربما لم تُرسل بعض الملفات.</translation>
    </message>
    <message>
        <source>Transfer complete.</source>
        <translation>اكتمل النقل.</translation>
    </message>
</context>
</TS>
