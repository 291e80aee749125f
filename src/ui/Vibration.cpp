/*
 * Sends pulses to Android's vibrator service through JNI, or to a test motor, held in one static
 * that on_android and vibrate both consult.
 */
#include "ui/Vibration.h"

#include <QtGlobal>

#include <utility>

#ifdef Q_OS_ANDROID
#include <QCoreApplication>
#include <QJniObject>
#endif

namespace tuckery {
namespace {

// Empty until set_test_motor fills it, and an empty std::function tests false. Being a local
// static, it is built at first use.
Vibration::Motor& test_motor()
{
    static Vibration::Motor motor;
    return motor;
}

#ifdef Q_OS_ANDROID
void vibrate_device(int milliseconds)
{
    const QJniObject context(QNativeInterface::QAndroidApplication::context());
    if (!context.isValid()) {
        return;
    }
    const QJniObject name = QJniObject::getStaticObjectField("android/content/Context", "VIBRATOR_SERVICE",
                                                             "Ljava/lang/String;");
    const QJniObject vibrator =
        context.callObjectMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", name.object<jstring>());
    // A device may offer no such service; the pulse is then dropped.
    if (vibrator.isValid()) {
        vibrator.callMethod<void>("vibrate", "(J)V", static_cast<jlong>(milliseconds));
    }
}
#endif

}  // namespace

bool Vibration::on_android()
{
#ifdef Q_OS_ANDROID
    return true;
#else
    return static_cast<bool>(test_motor());
#endif
}

void Vibration::vibrate(int milliseconds)
{
    // The motor comes first, so on a real Android device it also receives the pulse in place of
    // the hardware.
    if (test_motor()) {
        test_motor()(milliseconds);
        return;
    }
#ifdef Q_OS_ANDROID
    vibrate_device(milliseconds);
#else
    Q_UNUSED(milliseconds);
#endif
}

void Vibration::set_test_motor(Motor motor) { test_motor() = std::move(motor); }

}  // namespace tuckery
